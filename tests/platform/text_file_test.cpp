/*
 * Checks how text files are read and written, above all that a failure leaves what was there
 * before. Snapshots of the folder are compared before and after.
 */
#include "platform/file_transaction.h"
#include "platform/text_file.h"
#include "support/data_folder.h"
#include "support/file_size_limit.h"

namespace gm::test {
namespace {

TEST(TextFile, ReadsEveryLineEndAndByteOrderMark)
{
    // Where the bytes contain zeros the length is given, since the text would otherwise end at the
    // first one. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer has
    // to be recognised first.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\rc\n\nd\r\n", {"a", "b", "c", "", "d"}},
        {"\xEF\xBB\xBF\xC3\xB1\n", {"ñ"}},
        {QByteArray("\xFF\xFE\xF1\0\n\0z\0", 8), {"ñ", "z"}},
        {QByteArray("\xFE\xFF\0\xF1", 4), {"ñ"}},
        {QByteArray("\xFF\xFE\0\0\xF1\0\0\0", 8), {"ñ"}},
        {"a\xFFz\nb\xC3", {"a\uFFFDz", "b\uFFFD"}},
    };
    const DataFolder folder;
    for (const auto &[bytes, lines] : cases) {
        folder.write("file", bytes);
        EXPECT_EQ(readLines(folder.path("file")), lines);
    }
    // No value at all means failure; an empty file gives an empty list instead.
    EXPECT_FALSE(readLines(folder.path("missing")));
    EXPECT_FALSE(readLines(folder.root()));
}

TEST(TextFile, AFirstLineThatBeginsLikeAByteOrderMarkComesBackWhole)
{
    const DataFolder folder;
    const QStringList lines{QChar(QChar::ByteOrderMark) + QString("pasted")};
    ASSERT_TRUE(writeLines(folder.path("file"), lines));
    EXPECT_EQ(readLines(folder.path("file")), lines);
}

TEST(TextFile, AFailedWriteLeavesTheOldFileWhole)
{
    const DataFolder folder;
    folder.write("file", "old\n");
    const auto before = folder.snapshot();
    // One text fits the write buffer and fails only when flushed; the other fails at once.
    for (const int length : {100, 100'000}) {
        // Lives for one round only, so the limit is gone before the snapshot is taken.
        const FileSizeLimit fullDisk(10);
        EXPECT_FALSE(writeLines(folder.path("file"), {QString(length, 'x')}));
    }
    EXPECT_EQ(folder.snapshot(), before);
}

TEST(TextFile, EveryFileThatCanBeCreatedCanBeReplaced)
{
    const DataFolder folder;
    // The lengths run across 255, a common limit for file names. Wherever the first write succeeds
    // the second must too, even if replacing needs a temporary name.
    for (int length = 240; length <= 256; ++length) {
        const QString path = folder.path(QString(length, 'n'));
        const bool created = writeLines(path, {"first"});
        EXPECT_EQ(writeLines(path, {"second"}), created) << length;
    }
}

TEST(FileTransaction, WithoutCommitRemovesWhatItMadeAndRestoresWhatItReplaced)
{
    const DataFolder folder;
    folder.write("kept/replaced", "old\r\n");
    const auto before = folder.snapshot();
    {
        // Ends at the brace without a commit, which undoes everything. The folder "kept" existed
        // before, so it must survive, and the old file must get back its exact bytes, "\r\n"
        // included.
        FileTransaction transaction;
        EXPECT_TRUE(transaction.makeFolder(folder.path("kept")));
        EXPECT_TRUE(transaction.writeLines(folder.path("kept/replaced"), {"new"}));
        EXPECT_TRUE(transaction.makeFolder(folder.path("made")));
        EXPECT_TRUE(transaction.writeLines(folder.path("made/file"), {"new"}));
    }
    EXPECT_EQ(folder.snapshot(), before);
}

} // namespace
} // namespace gm::test
