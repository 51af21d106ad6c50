/*
 * Turns the command line into a plain options record, and that record into the messages posted at
 * start. Parse returns at once on a syntax error, then copies the values and checks the rules that
 * the Qt parser does not know. StartMessages goes by the strings alone, so an empty one counts as
 * not given.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace brivane {

DesktopOptions DesktopOptions::Parse(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    const QCommandLineOption socket("socket", "Base URL of the game server.", "URL");
    const QCommandLineOption api("api", "Base URL of the REST API.", "URL");
    const QCommandLineOption proxy("proxy", "Proxy URL (http://, socks5://).", "URL");
    const QCommandLineOption game("game", "Start a room: ROOM&SID[&CLUB].", "ROOM&SID[&CLUB]");
    const QCommandLineOption match("match", "Start a tournament: MATCH&SID.", "MATCH&SID");
    const QCommandLineOption eio("eio", "Engine.IO protocol revision, 3 or 4.", "3|4", "4");
    const QCommandLineOption dataDir("data-dir", "Folder of the persistent data.", "DIR");
    const QCommandLineOption handHistory("hand-history",
                                         "Folder of the hand histories written (default: hands in the data folder), "
                                         "or off.",
                                         "DIR|off");
    const QCommandLineOption automation("automation", "Accept automation requests on stdin.");
    const QCommandLineOption startupTimes("startup-times", "Say on stderr when the first frames are shown.");
    parser.addOptions({socket, api, proxy, game, match, eio, dataDir, handHistory, automation, startupTimes});

    DesktopOptions o;
    // Cleared first, because the caller tells success from failure by whether this text is empty.
    error->clear();
    // parse() hands a mistake back, where process() would end the program, so the caller keeps the
    // choice of message and exit status.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return o;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return o;
    }
    o.socket = parser.value(socket);
    o.api = parser.value(api);
    o.proxy = parser.value(proxy);
    o.game = parser.value(game);
    o.match = parser.value(match);
    o.dataDir = parser.value(dataDir);
    o.automation = parser.isSet(automation);
    // Without the option the relative default stays. A folder given as hh while the program runs
    // in /home/x becomes /home/x/hh, since a relative one would be taken as inside the data
    // folder.
    if (parser.isSet(handHistory)) {
        const QString dir = parser.value(handHistory);
        if (dir.isEmpty())
            *error = QStringLiteral("--hand-history needs a folder or off");
        o.handHistory = dir == QLatin1String("off") ? QString() : QFileInfo(dir).absoluteFilePath();
    }
    o.startupTimes = parser.isSet(startupTimes);
    const QString version = parser.value(eio);
    // Compared as text, so 04 is refused although toInt() would read it as 4.
    if (version != QLatin1String("3") && version != QLatin1String("4"))
        *error = QStringLiteral("--eio must be 3 or 4");
    o.eio = version.toInt();
    // The checks do not stop the parse, and a later one overwrites an earlier error: with a bad
    // --eio as well, this message is the one that is seen.
    if (parser.isSet(game) && parser.isSet(match))
        *error = QStringLiteral("give --game or --match, not both");
    return o;
}

QList<QPair<QString, QString>> DesktopOptions::StartMessages() const {
    QList<QPair<QString, QString>> messages;
    if (!socket.isEmpty())
        messages.append({QStringLiteral("SetSocket"), socket});
    if (!api.isEmpty())
        messages.append({QStringLiteral("SetAPIDomain"), api});
    if (!proxy.isEmpty())
        messages.append({QStringLiteral("SetProxy"), proxy});
    if (!game.isEmpty())
        messages.append({QStringLiteral("InitGame"), game});
    else if (!match.isEmpty())
        messages.append({QStringLiteral("InitMatch"), match});
    return messages;
}

} // namespace brivane
