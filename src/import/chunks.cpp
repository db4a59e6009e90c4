/*
 * Takes apart the text chunks of a sent file. chunkFileName reads the name from the first chunk,
 * and chunkBytes then uses that name to strip the fields before the data and turns the decimal
 * numbers into bytes. Both expect the chunks in their final order, and chunkBytes expects them to
 * have passed chunkFileName.
 */
#include "import/chunks.h"

#include "platform/numbers.h"

#include <QStringTokenizer>

#include <algorithm>

namespace gm {
namespace {

constexpr qsizetype prefixLength = 4;
constexpr QChar fieldEnd = u'|';
constexpr QChar valueEnd = u'#';
constexpr int largestByte = 255;

// The name is later joined to a folder, so separators and the two dot names are refused. Dots
// inside a name are fine: "a..b" passes.
bool isPlainFileName(const QString &name)
{
    // A file system would read the name only as far as a NUL.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/')
        && !name.contains('\\') && !name.contains(QChar::Null);
}

// For "AAA1a.txt|x|72#105#" this drops "AAA1", then "a.txt|", then "x|", leaving "72#105#". The
// result is a view into `chunk`, which has to outlive it.
QStringView dataOf(const QString &chunk, const QString &nameField)
{
    QStringView rest = QStringView(chunk).mid(prefixLength);
    if (rest.startsWith(nameField))
        rest = rest.mid(nameField.size());
    const qsizetype headerEnd = rest.indexOf(fieldEnd);
    return headerEnd < 0 ? rest : rest.mid(headerEnd + 1);
}

} // namespace

Outcome<QString> chunkFileName(const QStringList &chunks)
{
    if (chunks.isEmpty())
        return {.failure = "there is no chunk"};
    if (std::ranges::any_of(chunks,
                            [](const QString &chunk) { return chunk.size() < prefixLength; }))
        return {.failure = "a chunk is shorter than its prefix"};
    const QString rest = chunks.first().mid(prefixLength);
    // With no field end, indexOf gives -1 and left() then returns the whole rest, which is checked
    // as the name.
    const QString name = rest.left(rest.indexOf(fieldEnd));
    if (!isPlainFileName(name))
        return {.failure = "the file name is not a plain one"};
    return {name};
}

Outcome<QByteArray> chunkBytes(const QStringList &chunks, const QString &fileName)
{
    const QString nameField = fileName + fieldEnd;
    QByteArray bytes;
    for (const QString &chunk : chunks) {
        QStringView data = dataOf(chunk, nameField);
        if (data.isEmpty())
            continue;
        // Otherwise tokenize would yield an empty text after the last value. As the mark is
        // optional, a value also ends with its chunk and cannot run on into the next.
        if (data.endsWith(valueEnd))
            data.chop(1);
        for (const QStringView text : data.tokenize(valueEnd)) {
            const std::optional<int> value = parseInteger(text);
            // The position counts from 0 across all chunks, because every value before it added
            // one byte.
            if (!value || *value < 0 || *value > largestByte)
                return {.failure = QString("value %1 of the data is no byte").arg(bytes.size())};
            bytes += char(*value);
        }
    }
    return {bytes};
}

} // namespace gm
