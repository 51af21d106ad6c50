/*
 * Runs a script as a child process and holds Start() until a line of its output matches the ready
 * pattern. Start() settles the port, builds the environment and arguments, launches the process
 * and hands over to WaitForReadyLine(), which may replace the port with the one the script
 * printed. Output goes through Drain() into two growing buffers, so text read while waiting is
 * still there for Stdout() and Stderr() later.
 */
#include "support/NodeProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QTcpServer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace brivane::test {

NodeProcess::NodeProcess(Options options) : options_(std::move(options)) {}

NodeProcess::~NodeProcess() {
    Kill();
}

QString NodeProcess::SourceDir() {
    const QString configured = qEnvironmentVariable("BRIVANE_SOURCE_DIR");
    if (!configured.isEmpty())
        return configured;
    return QStringLiteral(BRIVANE_SOURCE_DIR);
}

QString NodeProcess::NodeProgram() {
    const QString configured = qEnvironmentVariable("BRIVANE_NODE");
    return configured.isEmpty() ? QStringLiteral("node") : configured;
}

int NodeProcess::FreeLoopbackPort() {
    // Listening on port 0 makes the system pick a free port; the probe closes on return, which
    // releases it. A result of 0 means that listening failed.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool NodeProcess::Start() {
    // A process from an earlier Start() must end first, so that its port is free for the restart.
    Kill();
    error_.clear();
    QString script = options_.script;
    if (QFileInfo(script).isRelative())
        script = QDir(SourceDir()).filePath(script);
    if (!QFileInfo::exists(script)) {
        error_ = QStringLiteral("script not found: %1").arg(script);
        return false;
    }
    if (options_.port > 0)
        port_ = options_.port;
    else if (port_ == 0 && !ReportsItsPort())
        port_ = FreeLoopbackPort();
    // A restart keeps the port it had. Otherwise a script that reports its port binds port 0
    // itself: a port picked here and handed over is free only until another process (a
    // parallel test) takes it before the script listens.
    const QString port = QString::number(port_);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PORT"), port);
    const QString modules = QDir(SourceDir()).filePath(QStringLiteral("tools/node_modules"));
    if (!env.contains(QStringLiteral("NODE_PATH")) && QFileInfo::exists(modules))
        env.insert(QStringLiteral("NODE_PATH"), modules);
    // Inserted last, so an entry here wins even over PORT above, while "{port}" in the arguments
    // still becomes the port chosen earlier.
    for (auto it = options_.env.cbegin(); it != options_.env.cend(); ++it)
        env.insert(it.key(), it.value());
    process_.setProcessEnvironment(env);

    QStringList args{script};
    for (QString a : options_.args)
        args << a.replace(QStringLiteral("{port}"), port);
    process_.setWorkingDirectory(options_.workingDirectory.isEmpty() ? QFileInfo(script).absolutePath()
                                                                     : options_.workingDirectory);
#ifdef Q_OS_LINUX
    // A crashed test must not leave servers behind.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    stdout_.clear();
    stderr_.clear();
    scanned_ = 0;
    process_.start(NodeProgram(), args);
    // This wait and the one for the ready line each get the full timeout, so Start() can block for
    // about twice startTimeoutMs.
    if (!process_.waitForStarted(options_.startTimeoutMs)) {
        error_ = QStringLiteral("cannot start %1: %2").arg(NodeProgram(), process_.errorString());
        return false;
    }
    if (WaitForReadyLine())
        return true;
    // Killing first ends the output, so the drain collects the last of stderr. The text is
    // appended because WaitForReadyLine() has already put the reason in error_.
    Kill();
    Drain();
    error_ += QStringLiteral("\n--- stderr of %1 ---\n%2").arg(script, QString::fromUtf8(stderr_));
    return false;
}

bool NodeProcess::ReportsItsPort() const {
    // Counts the groups in the pattern, not in a match, so Start() can ask before the script has
    // run.
    return options_.readyLine.captureCount() >= 1;
}

bool NodeProcess::WaitForReadyLine() {
    QDeadlineTimer deadline(options_.startTimeoutMs);
    while (true) {
        Drain();
        qsizetype newline;
        // Takes complete lines only: if "listen" arrives first, scanned_ stays put, and the line
        // is matched whole once "ing 4000" and its newline follow, giving port 4000.
        while ((newline = stdout_.indexOf('\n', scanned_)) >= 0) {
            const QString line = QString::fromUtf8(stdout_.mid(scanned_, newline - scanned_)).trimmed();
            scanned_ = newline + 1;
            const auto match = options_.readyLine.match(line);
            if (match.hasMatch()) {
                ready_ = match;
                if (ReportsItsPort() && !match.captured(1).isEmpty())
                    port_ = match.captured(1).toInt();
                return true;
            }
        }
        // Tested after the buffered lines, so a ready line already received counts even if the
        // script has since exited.
        if (process_.state() != QProcess::Running) {
            error_ = QStringLiteral("the script exited (code %1) before its ready line").arg(process_.exitCode());
            return false;
        }
        if (deadline.hasExpired()) {
            error_ = QStringLiteral("no ready line within %1 ms").arg(options_.startTimeoutMs);
            return false;
        }
        // Waits in slices of at most 100 ms, so the process state and the deadline are looked at
        // again even when the script prints nothing.
        process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
    }
}

void NodeProcess::Drain() {
    stdout_ += process_.readAllStandardOutput();
    stderr_ += process_.readAllStandardError();
}

void NodeProcess::Kill() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(5000);
}

bool NodeProcess::IsRunning() const {
    return process_.state() == QProcess::Running;
}

QString NodeProcess::Stdout() {
    Drain();
    return QString::fromUtf8(stdout_);
}

QString NodeProcess::Stderr() {
    Drain();
    return QString::fromUtf8(stderr_);
}

} // namespace brivane::test
