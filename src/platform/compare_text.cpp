#include "platform/compare_text.h"

#include <QCollator>

#include <algorithm>

namespace gm {
namespace {

QCollator deviceCollator()
{
    const QLocale locale = QLocale().collation();
    // The "C" locale collates by code point, which would put "any" behind "Worlan".
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

} // namespace

int compareText(const QString &a, const QString &b)
{
    static const QCollator collator = deviceCollator();
    return collator.compare(a, b);
}

void sortTexts(QStringList &texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString &a, const QString &b) { return compareText(a, b) < 0; });
}

} // namespace gm
