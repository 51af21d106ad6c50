/*
 * Reads the quoted includes of a source tree into a graph of libraries and looks for loops in it.
 * Scan maps both ends of each include to their library and hands the pair to Add; FindCycle then
 * walks the edges depth first with Visit, and Describe turns the result into text. Sorted maps
 * make the answer the same on each run.
 */
#include "LibraryGraph.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace brivane::test {

namespace {

// The folder of the library `relativeFile` belongs to, relative to `root`.
QString LibraryOf(const QDir& root, const QString& relativeFile) {
    QString dir = QFileInfo(relativeFile).path();
    // Climbs until a folder has its own CMakeLists.txt, so the nearest library wins. The root
    // itself is not tried, and files outside a library give an empty name.
    while (dir != QLatin1String(".") && !dir.isEmpty()) {
        if (QFileInfo::exists(root.filePath(dir + QStringLiteral("/CMakeLists.txt"))))
            return dir;
        dir = QFileInfo(dir).path();
    }
    return {};
}

QStringList QuotedIncludes(const QString& path) {
    // The directive must open the line, so an include behind // is skipped, as are those in angle
    // brackets.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    QFile file(path);
    QStringList found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    while (!file.atEnd()) {
        const auto match = include.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            found.append(match.captured(1));
    }
    return found;
}

} // namespace

LibraryGraph LibraryGraph::Scan(const QString& rootPath) {
    const QDir root(rootPath);
    LibraryGraph graph;
    QDirIterator it(rootPath, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        const QString from = LibraryOf(root, file);
        for (const QString& include : QuotedIncludes(root.filePath(file))) {
            // Paths are resolved from the root, so an include written relative to its own folder
            // normally finds nothing here and adds no edge.
            if (!QFileInfo::exists(root.filePath(include)))
                continue;
            const QString to = LibraryOf(root, include);
            // Includes inside one library are left out; as edges they would be loops of one step.
            if (!from.isEmpty() && !to.isEmpty() && from != to)
                graph.Add({from, to, file, include});
        }
    }
    return graph;
}

void LibraryGraph::Add(const Edge& edge) {
    auto& out = edges_[edge.from];
    // Keep the first include found as the example, in file order for a stable message.
    auto [it, added] = out.emplace(edge.to, edge);
    // The directory iterator promises no order, so the smallest file name wins; within one file
    // the first include stays.
    if (!added && edge.file < it->second.file)
        it->second = edge;
    // Gives the target an entry even if it includes nothing, because Visit looks each library up
    // with at(), which throws on a missing key.
    edges_.try_emplace(edge.to);
}

QStringList LibraryGraph::DependenciesOf(const QString& library) const {
    QStringList deps;
    if (auto it = edges_.find(library); it != edges_.end())
        for (const auto& [to, edge] : it->second)
            deps.append(to);
    return deps;
}

std::vector<LibraryGraph::Edge> LibraryGraph::Edges() const {
    std::vector<Edge> all;
    for (const auto& [from, out] : edges_)
        for (const auto& [to, edge] : out)
            all.push_back(edge);
    return all;
}

std::vector<LibraryGraph::Edge> LibraryGraph::FindCycle() const {
    std::map<QString, int> state; // 0 unseen, 1 on the current path, 2 done
    for (const auto& [library, out] : edges_) {
        std::vector<Edge> path;
        // Libraries finished in an earlier walk are skipped, so each one is visited once.
        if (state[library] == 0 && Visit(library, state, path))
            return path;
    }
    return {};
}

// On entry path holds the edges that led to this library; on true it holds just the loop.
bool LibraryGraph::Visit(const QString& library, std::map<QString, int>& state, std::vector<Edge>& path) const {
    state[library] = 1;
    for (const auto& [to, edge] : edges_.at(library)) {
        path.push_back(edge);
        // Meeting a library that is still on the path closes a loop. With a → b → c → d → b the
        // search stops at b, and a → b is dropped.
        if (state[to] == 1) {
            // Keep only the loop: drop the steps that led to its first library.
            auto start = std::find_if(path.begin(), path.end(), [&to](const Edge& e) { return e.from == to; });
            path.erase(path.begin(), start);
            return true;
        }
        if (state[to] == 0 && Visit(to, state, path))
            return true;
        path.pop_back();
    }
    // Done means no loop is reachable from here, so the second way into a diamond's tip is not
    // taken for one.
    state[library] = 2;
    return false;
}

QString LibraryGraph::Describe(const std::vector<Edge>& cycle) {
    // The four-part arg() fills all places at once, so a percent sign in a path is not replaced
    // again.
    QStringList lines;
    for (const Edge& e : cycle)
        lines.append(QStringLiteral("%1 → %2 (%3 includes \"%4\")").arg(e.from, e.to, e.file, e.include));
    return lines.join(QLatin1Char('\n'));
}

} // namespace brivane::test
