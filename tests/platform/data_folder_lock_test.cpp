/*
 * Checks that only one holder at a time gets the lock on a data folder. Several locks within this
 * one process stand in for several copies of the app.
 */
#include "platform/data_folder_lock.h"
#include "support/data_folder.h"

#include <QDir>
#include <QFile>

namespace gm::test {
namespace {

class Locking : public testing::Test
{
protected:
    // Must be declared before dataRoot, whose initial value is a path inside it.
    DataFolder home;
    const QString dataRoot = home.path("data");
};

TEST_F(Locking, ASecondCopyIsTurnedAwayUntilTheFirstEndsAndNoNameInTheFolderIsTaken)
{
    {
        const DataFolderLock first(dataRoot);
        EXPECT_FALSE(first.isHeldElsewhere());
        EXPECT_TRUE(QDir(dataRoot).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        ASSERT_TRUE(QFile::link(dataRoot, home.path("link")));
        // The folder is tried again at the end, because a refused attempt must not release the
        // first lock.
        for (const QString &path : {dataRoot, home.path("link"), dataRoot})
            EXPECT_TRUE(DataFolderLock(path).isHeldElsewhere()) << path.toStdString();
    }
    EXPECT_FALSE(DataFolderLock(dataRoot).isHeldElsewhere());
}

TEST_F(Locking, WhatAKilledCopyLeftIsTakenOver)
{
    QByteArray ofALivingProcess;
    {
        const DataFolderLock lock(dataRoot);
        // Read while the lock is held, so the contents come from a process that still runs when
        // they are put back.
        ofALivingProcess = home.read("data.lock");
    }
    for (const QByteArray &left : {ofALivingProcess, QByteArray()}) {
        home.write("data.lock", left);
        const DataFolderLock next(dataRoot);
        EXPECT_FALSE(next.isHeldElsewhere());
        EXPECT_TRUE(DataFolderLock(dataRoot).isHeldElsewhere());
    }
}

TEST_F(Locking, WhereNoLockCanBeMadeNoCopyIsTurnedAway)
{
    home.makeFolder("data.lock");
    home.write("file", "");
    for (const QString &path : {dataRoot, home.path("file/data")})
        EXPECT_FALSE(DataFolderLock(path).isHeldElsewhere()) << path.toStdString();
}

} // namespace
} // namespace gm::test
