#pragma once
// What an account-service JSON reply says, read by the rules every reply
// shares: a missing key is absent, a value of the wrong type reads empty.
#include <QByteArray>
#include <QString>

struct SAccountServiceReply
{
    bool parsed = false;    // the body is JSON
    bool isObject = false;  // ... and a non-empty object

    // Checks the service demands before the login.
    bool hasTermsDemand = false;
    QString tcVersionUrl;
    bool hasTermVersionReference = false;
    QString termVersionReference;
    bool birthdayDemand = false;
    bool passwordChangeDemand = false;
    QString geolocationLicense;

    bool hasToken = false;
    QString token;
    bool hasUsername = false;
    QString username;
    bool hasUserId = false;
    QString userId;
    bool hasErrorCode = false;
    int errorCode = 0;
    bool hasActionMessage = false;
    QString actionMessage;
    bool hasPlayerMessage = false;
    QString playerMessage;

    static SAccountServiceReply Decode(const QByteArray& body);
};
