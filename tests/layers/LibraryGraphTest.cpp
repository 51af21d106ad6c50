/*
 * Tests the include graph and uses it to hold the project's own sources to their architecture. Two
 * tests scan the real src folder: one wants no loop, the other compares each dependency with the
 * layers drawn in docs/architecture.md. The rest check the graph itself, first with edges added by
 * hand and then with a small source tree written to a temporary folder.
 */
#include "LibraryGraph.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace brivane::test {
namespace {

// The starting library of each step is enough, since the last step leads back to the first name.
QStringList Libraries(const std::vector<LibraryGraph::Edge>& cycle) {
    QStringList names;
    for (const auto& e : cycle)
        names.append(e.from);
    return names;
}

TEST(LibraryGraph, TheProjectsLibrariesIncludeEachOtherWithoutACycle) {
    const LibraryGraph graph = LibraryGraph::Scan(QStringLiteral(BRIVANE_SOURCE_DIR "/src"));
    // The scan sees the tree: nested libraries are told apart from their parent folder.
    EXPECT_TRUE(graph.DependenciesOf("state").contains("net/bus"));
    EXPECT_TRUE(graph.DependenciesOf("table/players").contains("table"));
    const auto cycle = graph.FindCycle();
    EXPECT_TRUE(cycle.empty()) << "the libraries include each other in a loop:\n"
                               << LibraryGraph::Describe(cycle).toStdString();
}

// The layer of each library in the architecture picture (the first code block of the file):
// 0 for the top line. Lines without a library (the connectors) do not count.
std::map<QString, int> PictureLayers(const QString& markdown) {
    QFile file(markdown);
    std::map<QString, int> layers;
    // A missing file gives an empty map, which the caller's first assertion reports as no picture
    // read.
    if (!file.open(QIODevice::ReadOnly))
        return layers;
    // The name has to end in a letter, so a trailing slash is left out: src/net/bus/ gives
    // net/bus.
    static const QRegularExpression library(QStringLiteral(R"re(\bsrc/([a-z/]+[a-z]))re"));
    const QStringList text = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The line must be the bare fence; one with a language after it does not open the picture.
    const auto begin = std::find(text.begin(), text.end(), QStringLiteral("```"));
    int layer = 0;
    // Starts behind the opening fence and stops at the closing one; without a fence the loop does
    // not run.
    for (auto line = begin == text.end() ? begin : begin + 1; line != text.end() && *line != "```"; ++line) {
        bool any = false;
        for (const auto& match : library.globalMatch(*line)) {
            // A library named twice keeps its first, higher layer.
            layers.emplace(match.captured(1), layer);
            any = true;
        }
        // Libraries on one line share a layer, and a line of connectors does not push the next
        // ones down.
        layer += any ? 1 : 0;
    }
    return layers;
}

TEST(LibraryGraph, EveryIncludePointsDownTheArchitecturePicture) {
    const auto layers = PictureLayers(QStringLiteral(BRIVANE_SOURCE_DIR "/docs/architecture.md"));
    ASSERT_TRUE(layers.contains("core") && layers.contains("net/bus")) << "no picture read";
    const LibraryGraph graph = LibraryGraph::Scan(QStringLiteral(BRIVANE_SOURCE_DIR "/src"));
    for (const auto& e : graph.Edges()) {
        SCOPED_TRACE(LibraryGraph::Describe({e}).toStdString());
        // Stops the test here, because at() below would throw for a library that was not drawn.
        ASSERT_TRUE(layers.contains(e.from) && layers.contains(e.to)) << "a library missing from the picture";
        // Strictly less, so an include from layer 1 to layer 3 passes and one between neighbours
        // on the same line fails.
        EXPECT_LT(layers.at(e.from), layers.at(e.to)) << "the include points up or sideways in the picture";
    }
}

TEST(LibraryGraph, FindsALoopOfAnyLengthAndOnlyTheLoop) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> edges;
        QStringList loop; ///< the libraries of the cycle found, from its first
    };
    // The chain and the diamond have no loop; the diamond reaches d twice, which must not count as
    // one. In the last case the search starts at a, outside the loop, and a must not be in the
    // result.
    const Case cases[] = {
        {"chain", {{"a", "b"}, {"b", "c"}}, {}},
        {"diamond", {{"a", "b"}, {"a", "c"}, {"b", "d"}, {"c", "d"}}, {}},
        {"two", {{"a", "b"}, {"b", "a"}}, {"a", "b"}},
        {"three behind a lead-in", {{"a", "b"}, {"b", "c"}, {"c", "d"}, {"d", "b"}}, {"b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryGraph graph;
        for (const auto& [from, to] : c.edges)
            graph.Add({from, to, from + "/X.cpp", to + "/Y.h"});
        const auto cycle = graph.FindCycle();
        EXPECT_EQ(Libraries(cycle), c.loop);
        // The chain and the diamond leave the list empty, where front() and back() are not
        // allowed.
        if (!cycle.empty()) {
            EXPECT_EQ(cycle.back().to, cycle.front().from);
        }
    }
}

// Gives each test an empty source tree that is deleted with the fixture.
class LibraryGraphScan : public ::testing::Test {
protected:
    // Makes the parent folders first, as opening a file for writing does not create them. The file
    // is closed on return, so its text is on disk before a scan. A failed ASSERT leaves this
    // helper but not the test that called it.
    void Write(const QString& path, const QByteArray& text) {
        QDir(root.path()).mkpath(QFileInfo(path).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir root;
};

TEST_F(LibraryGraphScan, ACycleThroughANestedLibraryIsReportedWithItsIncludes) {
    Write("low/CMakeLists.txt", "");
    Write("low/Base.h", "#include <QString>\n#include \"low/Gone.h\"\n");
    Write("low/sub/CMakeLists.txt", "");
    Write("low/sub/Bus.h", "#include \"low/Base.h\"\n");
    Write("high/CMakeLists.txt", "");
    // The folder inner has no CMakeLists.txt, so this file belongs to high, while Bus.h belongs to
    // low/sub and not to low.
    Write("high/inner/View.cpp", "#include \"low/sub/Bus.h\"\n");
    {
        const LibraryGraph graph = LibraryGraph::Scan(root.path());
        EXPECT_EQ(graph.DependenciesOf("high"), QStringList{"low/sub"});
        EXPECT_EQ(graph.DependenciesOf("low"), QStringList{}); // <QString> and a missing file are not edges
        EXPECT_TRUE(graph.FindCycle().empty());
    }

    // Adds low → high, which closes the loop through low/sub. The spaces around the hash sign
    // check that such a directive is still read.
    Write("low/Base.cpp", "  #  include \"high/inner/View.cpp\"\n");
    const auto cycle = LibraryGraph::Scan(root.path()).FindCycle();
    // The three steps start at high because the search takes the libraries in sorted order.
    ASSERT_EQ(cycle.size(), 3u);
    EXPECT_EQ(LibraryGraph::Describe(cycle), "high → low/sub (high/inner/View.cpp includes \"low/sub/Bus.h\")\n"
                                             "low/sub → low (low/sub/Bus.h includes \"low/Base.h\")\n"
                                             "low → high (low/Base.cpp includes \"high/inner/View.cpp\")");
}

} // namespace
} // namespace brivane::test
