// onvifpeer: an ONVIF device on loopback, for trying the client by hand.
//   onvifpeer [--port N] [--discovery-port N] [--user U] [--password P] [--stream-uri URI]
// Prints "http <port> discovery <port>" once it listens.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "OnvifPeer.h"

// Builds the peer's options from the command line, starts it on the main thread and serves until
// the event loop ends. Returns 1 when the peer cannot listen.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("HTTP port"), QStringLiteral("n"),
                                  QStringLiteral("0"));
    const QCommandLineOption discovery(QStringLiteral("discovery-port"), QStringLiteral("UDP port of probes"),
                                       QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("user name"), QStringLiteral("u"),
                                  QStringLiteral("admin"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("password"), QStringLiteral("p"),
                                      QStringLiteral("secret"));
    const QCommandLineOption uri(QStringLiteral("stream-uri"), QStringLiteral("RTSP address handed out"),
                                 QStringLiteral("uri"), QStringLiteral("rtsp://127.0.0.1:8554/live"));
    parser.addOptions({port, discovery, user, password, uri});
    // Ends the program itself on --help or an unknown option, so the code below sees only
    // arguments that parsed.
    parser.process(app);
    OnvifPeer::Options options;
    // Text that is no number converts to 0, which like the default asks for any free port.
    options.httpPort = quint16(parser.value(port).toUInt());
    options.discoveryPort = quint16(parser.value(discovery).toUInt());
    options.user = parser.value(user);
    options.password = parser.value(password);
    options.streamUri = parser.value(uri);
    // Declared after the application object, so it is destroyed before it.
    OnvifPeer peer(options);
    if (!peer.start()) {
        std::fprintf(stderr, "onvifpeer: cannot listen\n");
        return 1;
    }
    // Asks the peer for its ports rather than printing the options, which may hold 0.
    std::printf("http %u discovery %u\n", peer.httpPort(), peer.discoveryPort());
    // Output to a pipe is normally buffered; without the flush, a program waiting for this line
    // could wait as long as the peer runs.
    std::fflush(stdout);
    // The peer's sockets are served from this loop, so requests are answered only once it runs.
    return app.exec();
}
