#pragma once

#include "store/entry_context.h"
#include "store/entry_view.h"
#include "ui/input_dialog.h"

#include <map>

namespace gm {

/// The name dialog of the section index, which creates an entry of the current section's kind.
class EntryCreation
{
public:
    using Views = std::map<EntryKind, EntryView *>;

    EntryCreation(const EntryContext &context, Views views);

    void askName();
    void cancel() { m_dialog.hide(); }
    void create();

private:
    const EntryContext &m_context;
    Views m_views;
    InputDialog m_dialog;
};

} // namespace gm
