#pragma once

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace brivane::test {

/// A node script run as a child process for a test (a scripted Socket.IO server, the dev
/// server, ...). Start() blocks until the script prints its ready line (by default
/// "listening <port>"), exits, or takes too long; the process is killed on destruction.
///
/// The script gets its port as the environment variable PORT and in place of "{port}" in its
/// arguments: Options::port, else the one it had before a restart, else 0 when its ready line
/// reports the port (the script binds a free one itself), else a free loopback port. It also
/// gets NODE_PATH pointing at the repository's tools/node_modules, so `require("socket.io")`
/// resolves to the project's own packages.
class NodeProcess {
public:
    struct Options {
        /// Absolute, or relative to the repository root (BRIVANE_SOURCE_DIR).
        QString script;
        /// "{port}" in any argument is replaced by the port.
        QStringList args;
        /// Added to (or replacing entries of) the inherited environment.
        QMap<QString, QString> env;
        /// Matched against each line of standard output; its first capture group, when it
        /// has one, is the port the script reports.
        QRegularExpression readyLine{QStringLiteral(R"(^listening (\d+))")};
        /// 0: pick a free loopback port.
        int port = 0;
        int startTimeoutMs = 15000;
        /// Empty: the script's folder.
        QString workingDirectory;
    };

    explicit NodeProcess(Options options);
    ~NodeProcess();
    NodeProcess(const NodeProcess&) = delete;
    NodeProcess& operator=(const NodeProcess&) = delete;

    /// Starts the script and waits for its ready line. On failure returns false and Error()
    /// explains why, with the script's standard error. Start() again (after Kill() or
    /// not) restarts the script on the same port.
    bool Start();
    /// Kills the process (SIGKILL) and waits for it. Safe to call twice.
    void Kill();
    bool IsRunning() const;

    /// The port the script listens on (reported by the ready line, else the one handed in).
    int Port() const { return port_; }
    /// The ready line's match.
    const QRegularExpressionMatch& ReadyMatch() const { return ready_; }
    QString Error() const { return error_; }
    /// Everything the script wrote to standard output / standard error so far.
    QString Stdout();
    QString Stderr();

    /// A port that was free on 127.0.0.1 a moment ago.
    static int FreeLoopbackPort();
    /// The repository root: $BRIVANE_SOURCE_DIR, else the one it was built from.
    static QString SourceDir();
    /// $BRIVANE_NODE, else "node" from PATH.
    static QString NodeProgram();

private:
    bool ReportsItsPort() const;
    bool WaitForReadyLine();
    void Drain();

    Options options_;
    QProcess process_;
    QByteArray stdout_;
    QByteArray stderr_;
    qsizetype scanned_ = 0;
    QRegularExpressionMatch ready_;
    QString error_;
    int port_ = 0;
};

} // namespace brivane::test
