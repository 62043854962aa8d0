#pragma once
// A loopback HTTPS account service: the login-and-token address and the
// service's validation pages, answering the way the operator's service does.
// Accounts are set up by the test; every request is recorded.
#include "tests/support/CTestHttpServer.h"

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct STestAccount
{
    QString password;
    int errorCode = 0;            // 22 locked, 23 closed, ... (0: fine)
    bool tokenWithError = false;  // a token comes along even with the error
    bool demandTerms = false;     // terms to accept before the login
    bool demandBirthday = false;
    bool demandPasswordChange = false;
    QString geolocationLicense;
};

class CTestAccountService
{
public:
    static constexpr const char* kLoginPath = "/login";
    static constexpr const char* kApiBase = "/pasapi";

    CTestAccountService();
    bool Listen() { return m_server.Listen(); }

    void AddAccount(const QString& username, const STestAccount& account) { m_mapAccounts[username] = account; }
    // Login requests get no answer (the connection stays open).
    void SetLoginHangs(bool hangs);
    // Login requests get this status and body instead of the service's answer.
    void SetLoginFailure(int status, const QByteArray& body);

    QString LoginUrl() const { return m_server.Url(QString::fromLatin1(kLoginPath)); }
    QString ApiBaseUrl() const { return m_server.Url(QString::fromLatin1(kApiBase)); }
    QString TermsUrl() const { return m_server.Url(QStringLiteral("/terms")); }

    // The temporary tokens handed out, in order, with the user each is for.
    const std::vector<std::pair<QString, QByteArray>>& IssuedTokens() const { return m_vecIssued; }
    // The form fields of each request to a path, in order.
    std::vector<QUrlQuery> Forms(const QByteArray& path) const;
    // The raw bodies, for checks on their encoding.
    std::vector<QByteArray> Bodies(const QByteArray& path) const;
    int RequestCount(const QByteArray& path) const { return m_server.RequestCount(path); }
    CTestHttpServer& Server() { return m_server; }

private:
    SHttpScriptedResponse AnswerLogin(const SHttpRecordedRequest& request);
    SHttpScriptedResponse AnswerValidation(const SHttpRecordedRequest& request);

    CTestHttpServer m_server;
    std::map<QString, STestAccount> m_mapAccounts;
    std::vector<std::pair<QString, QByteArray>> m_vecIssued;
    bool m_bHangs = false;
    int m_iFailureStatus = 0;
    QByteArray m_failureBody;
};
