#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace brivane::test {

/// The include graph between the libraries of a source tree: a library is a folder with its
/// own CMakeLists.txt (a file belongs to the nearest such folder above it), and library A
/// depends on B when a file of A includes a header of B by its path from the tree's root.
class LibraryGraph {
public:
    /// One dependency with the first include that makes it.
    struct Edge {
        QString from, to;
        QString file;    ///< the including file, relative to the root
        QString include; ///< the included path as written
    };

    /// Reads every .h and .cpp under `root`; includes of files that do not exist there
    /// (Qt, the standard library) are not dependencies.
    static LibraryGraph Scan(const QString& root);

    void Add(const Edge& edge);
    /// A cycle of libraries, each step with its include (the last step leads back to the
    /// first library), or empty when the graph has none.
    std::vector<Edge> FindCycle() const;
    /// The libraries `library` depends on directly.
    QStringList DependenciesOf(const QString& library) const;
    /// Every dependency, each with its first include.
    std::vector<Edge> Edges() const;

    /// "a → b (a/X.h includes "b/Y.h")", one step a line.
    static QString Describe(const std::vector<Edge>& cycle);

private:
    bool Visit(const QString& library, std::map<QString, int>& state, std::vector<Edge>& path) const;

    std::map<QString, std::map<QString, Edge>> edges_;
};

} // namespace brivane::test
