/*
 * Builds one sample character in the forms that the tests need: the sent lines, their file, the
 * lines expected after the import, and the chunks and texts of a transfer.
 */
#include "import/sent_character.h"

namespace gm::test {

QStringList sentLines(const std::map<int, QString> &changes)
{
    const std::map<int, QString> values{
        {1, "7"},     {2, "8"},     {3, "1"},        {4, "5"},      {7, "Íñigo Núñez"},
        {8, "Small"}, {9, "30 ft"}, {15, "one~two"}, {16, "three"}, {18, "+3"},
        {20, "35"},   {23, "27"},   {25, "8"},       {27, "16"},    {29, "14"},
        {31, "18"},   {33, "7"},    {35, "11"},      {37, "2"},     {38, ""},
        {39, "4"},    {40, " +1 "}, {41, "1"},       {42, "-3"},    {137, "3"},
        {138, "1"},   {139, "5"},   {140, "2"},
    };
    QStringList lines;
    for (int line = 0; line < 211; ++line)
        lines << (values.contains(line) ? values.at(line) : QString("line %1").arg(line));
    // Keys must lie between 0 and 210, since lines are replaced and never added.
    for (const auto &[line, text] : changes)
        lines[line] = text;
    return lines;
}

QByteArray sentFile(const std::map<int, QString> &changes)
{
    return sentLines(changes).join('\n').toUtf8();
}

QStringList importedLines()
{
    QStringList lines = QString("Íñigo Núñez,5,Technomancer,Ace Pilot,Small,Ysoki,30 ft,35,27,+3,,"
                                "8,16,14,18,7,11,4,8,-4,17,20,one~two~three,...")
                            .split(',');
    return lines + sentLines().mid(147) + QStringList(64);
}

QStringList chunksOf(const QByteArray &file, int size, const QString &name)
{
    QStringList chunks;
    for (qsizetype start = 0; start < file.size(); start += size) {
        QString chunk = "AAA " + name + QString("|%1|").arg(chunks.size(), 4, 10, QChar('0'));
        // Without uchar, bytes above 127 would come out negative where char is signed.
        for (const char byte : file.mid(start, size))
            chunk += QString::number(uchar(byte)) + '#';
        chunks << chunk;
    }
    return chunks;
}

QStringList transferOf(const QStringList &chunks)
{
    return QStringList{QString("TAM%1").arg(chunks.size())} + chunks + QStringList{"FIN"};
}

} // namespace gm::test
