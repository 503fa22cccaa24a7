#pragma once

#include <QString>

class TransferReceiver;

// What became of one received connection, as the status bar shows it and the receive log keeps it:
// the peer's address, the name, the declared size and whether the file was stored, and why not.
// Never the token. %1: the peer's address, %2: the name, %3: the declared size in bytes, %4: the
// reason ("-" stands for a name or size that never arrived).
inline const QString kReceiveStoredFormat = QStringLiteral("파일 수신 %1: %2 (%3 바이트) 저장했습니다.");
inline const QString kReceiveFailedFormat =
    QStringLiteral("파일 수신 %1: %2 (%3 바이트) 저장하지 않았습니다. %4");

// The reasons of kReceiveFailedFormat. %1 of the file errors: the platform's error text; %1 of
// kShortBodyReason: the bytes that arrived.
inline const QString kPeerLeftInHeaderReason = QStringLiteral("헤더를 다 받기 전에 연결이 끊어졌습니다.");
inline const QString kWrongTypeReason = QStringLiteral("전송 형식이 올바르지 않습니다.");
inline const QString kNoTokenReason = QStringLiteral("전송 토큰이 설정되지 않았습니다.");
inline const QString kWrongTokenReason = QStringLiteral("전송 토큰이 맞지 않습니다.");
inline const QString kBadSizeReason = QStringLiteral("파일 크기가 올바르지 않습니다.");
inline const QString kBadNameReason = QStringLiteral("파일 이름이 올바르지 않습니다.");
inline const QString kCannotCreateReason = QStringLiteral("파일을 만들 수 없습니다. (%1)");
inline const QString kCannotWriteReason = QStringLiteral("파일을 쓸 수 없습니다. (%1)");
inline const QString kShortBodyReason = QStringLiteral("%1 바이트를 받은 뒤 연결이 끊어졌습니다.");
inline const QString kStalledReason = QStringLiteral("전송이 멈춰 연결을 닫았습니다.");
inline const QString kStoppedReason = QStringLiteral("서버를 종료하여 연결을 닫았습니다.");
inline const QString kAddressRefusedReason =
    QStringLiteral("잘못된 전송 토큰을 거듭 보낸 주소라 연결을 거부했습니다.");

// The record of a finished transfer from peer (an address text).
QString ReceiveRecordText(const QString &peer, const TransferReceiver &receiver);
