#include "ui/long_runs.h"

#include <QQuickTextDocument>
#include <QTextDocument>
#include <QTextOption>

namespace gm {
namespace {

/// Longer than any word or address, and still quick to wrap.
constexpr qsizetype longestRun = 500;
constexpr QChar zeroWidthSpace{0x200B};

/// Where the first run from `from` on grows too long; the text's size when none does.
qsizetype endOfLongRun(QStringView text, qsizetype from = 0)
{
    qsizetype run = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        // Not isSpace(), which holds for no-break spaces too.
        if (text[i] == ' ' || text[i] == '\n' || text[i] == QChar::ParagraphSeparator)
            run = 0;
        else if (++run > longestRun && !text[i].isLowSurrogate())
            return i;
    }
    return text.size();
}

} // namespace

QString LongRuns::breakable(const QString &text)
{
    QString shown;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = endOfLongRun(text, from);
        shown += QStringView(text).sliced(from, end - from);
        if (end < text.size())
            shown += zeroWidthSpace;
        from = end;
    }
    return shown;
}

void LongRuns::guard(QQuickItem *editor)
{
    QTextDocument *document =
        editor->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    // The one signal that comes before a change is laid out.
    connect(document, &QTextDocument::contentsChange, editor, [editor, document] {
        const QString text = document->toRawText();
        editor->setProperty("wrapMode",
                            endOfLongRun(text) < text.size()
                                ? QTextOption::WrapAnywhere
                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
    });
}

} // namespace gm
