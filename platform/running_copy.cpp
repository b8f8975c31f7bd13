/*
 * Lets one copy per user and data folder own a local socket whose name is derived from both. A
 * later start connects and writes the raise line, and the owning copy emits RaiseAsked for each
 * read whose data begins with it.
 */
#include "platform/running_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace vestrino {

namespace {

const QByteArray kRaise = "raise\n";

// One name per user and data folder: the copies of one user on other folders run beside it.
QString ServerName(const QString& folder) {
    const QByteArray key = (QDir::homePath() + u'\n' + QDir(folder).absolutePath()).toUtf8();
    return QStringLiteral("vestrino-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
}

}  // namespace

RunningCopy::RunningCopy(const QString& folder) : server_(new QLocalServer(this)) {
    const QString name = ServerName(folder);
    // Removes a socket left behind by an earlier run, so that listen can take the name.
    QLocalServer::removeServer(name);
    // UserAccessOption limits connections to the same user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // Each socket deletes itself once the sender disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith(kRaise.trimmed())) emit RaiseAsked();
            });
        }
    });
}

bool AskRunningCopyToRaise(const QString& folder) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(folder));
    if (!socket.waitForConnected(1000)) return false;
    socket.write(kRaise);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    // The wait runs only while the disconnect is still under way. The result reports whether the
    // line was written, not whether it was acted on.
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
    return sent;
}

}  // namespace vestrino
