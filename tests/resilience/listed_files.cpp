/*
 * Follows the name lists through a snapshot to collect what they lead to, and compares two
 * snapshots by path.
 */
#include "resilience/listed_files.h"

#include "store/entry_kind.h"

#include <algorithm>

namespace gm::test {

DataFolder::Snapshot listedFiles(const DataFolder::Snapshot &disk)
{
    DataFolder::Snapshot listed;
    const auto take = [&](const QString &path) {
        return listed[path] = disk.contains(path) ? disk.at(path) : "<missing>";
    };
    const auto takeNames = [&](const QString &list) {
        // Only names that end in a newline count: "Old\n" splits into "Old" and "", and its one
        // newline keeps the first. "<missing>" has no newline, so a list that isn't there gives no
        // names.
        return QString::fromUtf8(take(list)).split('\n').sliced(0, listed[list].count('\n'));
    };

    for (const QString &campaign : takeNames("Campanna.data")) {
        take(campaign + '/');
        for (const KindInfo &info : allKinds()) {
            const QString section = campaign + '/' + info.folder;
            take(section + '/');
            for (const QString &name : takeNames(section + ".data")) {
                const QString entry = section + '/' + name;
                take(entry + ".data");
                if (info.kind != EncounterKind)
                    continue;
                take(entry + '/');
                for (const QString &creature : takeNames(entry + ".data"))
                    take(entry + '/' + creature + ".data");
            }
        }
    }
    return listed;
}

QStringList differences(const DataFolder::Snapshot &a, const DataFolder::Snapshot &b)
{
    DataFolder::Snapshot differing;
    // A file with changed bytes comes out once from each side; as a map, `differing` keeps its
    // path once. The algorithm needs sorted input, which the snapshots' order by path provides.
    std::ranges::set_symmetric_difference(a, b, std::inserter(differing, differing.end()));
    QStringList paths;
    for (const auto &[path, bytes] : differing)
        paths << path;
    return paths;
}

} // namespace gm::test
