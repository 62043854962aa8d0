#include "tests/support/CTestAccountService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

QUrlQuery Form(const QByteArray& body)
{
    // Form values are percent-encoded, "+" included.
    QUrlQuery query;
    for (const QByteArray& pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        if (eq < 0)
            continue;
        query.addQueryItem(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
                           QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1))));
    }
    return query;
}

SHttpScriptedResponse Json(const QJsonObject& object)
{
    SHttpScriptedResponse response;
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    response.headers["Content-Type"] = "application/json";
    return response;
}

} // namespace

CTestAccountService::CTestAccountService() : m_server(ETestCertKind::Good)
{
    m_server.SetResponder(kLoginPath, [this](const SHttpRecordedRequest& r) { return AnswerLogin(r); });
    m_server.SetResponder(QByteArray(kApiBase) + "/ValidateLoginSession.php",
                          [this](const SHttpRecordedRequest& r) { return AnswerValidation(r); });
    m_server.SetResponder(QByteArray(kApiBase) + "/ForgotPassword.php", [](const SHttpRecordedRequest&) {
        return Json({{"errorCode", 0}, {"playerMessage", "mail sent"}});
    });
    SHttpScriptedResponse cookie;
    cookie.body = "{}";
    cookie.headers["Set-Cookie"] = "pas_session=abc; Path=/; Secure; HttpOnly; SameSite=Lax";
    m_server.SetResponse(QByteArray(kApiBase) + "/SetLoginCookie.php", cookie);
    m_server.SetResponse("/terms", 200, "The terms of play.");
}

void CTestAccountService::SetLoginHangs(bool hangs) { m_bHangs = hangs; }

void CTestAccountService::SetLoginFailure(int status, const QByteArray& body)
{
    m_iFailureStatus = status;
    m_failureBody = body;
}

std::vector<QUrlQuery> CTestAccountService::Forms(const QByteArray& path) const
{
    std::vector<QUrlQuery> forms;
    for (const QByteArray& body : Bodies(path))
        forms.push_back(Form(body));
    return forms;
}

std::vector<QByteArray> CTestAccountService::Bodies(const QByteArray& path) const
{
    std::vector<QByteArray> bodies;
    for (const SHttpRecordedRequest& request : m_server.Requests())
        if (request.path == path)
            bodies.push_back(request.body);
    return bodies;
}

SHttpScriptedResponse CTestAccountService::AnswerLogin(const SHttpRecordedRequest& request)
{
    if (m_bHangs) {
        SHttpScriptedResponse hang;
        hang.neverAnswer = true;
        return hang;
    }
    if (m_iFailureStatus) {
        SHttpScriptedResponse failure;
        failure.status = m_iFailureStatus;
        failure.body = m_failureBody;
        return failure;
    }
    const QUrlQuery form = Form(request.body);
    const QString user = form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
    const auto account = m_mapAccounts.find(user);
    if (account == m_mapAccounts.end() ||
        account->second.password != form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded))
        return Json({{"errorCode", 2}});

    const STestAccount& a = account->second;
    QJsonObject checks;
    if (a.demandTerms)
        checks["SessionValidationByTCVersionData"] =
            QJsonArray{QJsonObject{{"tcVersionUrl", TermsUrl()}, {"termVersionReference", "tc-7"}}};
    if (a.demandBirthday)
        checks["SessionValidationByBirthdateData"] = QJsonArray{true};
    if (a.demandPasswordChange)
        checks["SessionValidationByPasswordChangeData"] = QJsonArray{QJsonObject{{"passwordPolicy", "strong"}}};
    if (!a.geolocationLicense.isEmpty())
        checks["SessionValidationByGeolocationData"] = QJsonArray{QJsonObject{{"license", a.geolocationLicense}}};

    QJsonObject reply{{"username", user}, {"userId", "uid-" + user}};
    if (!checks.isEmpty())
        reply["sessionValidationData"] = checks;
    if (a.errorCode)
        reply["errorCode"] = a.errorCode;
    if (checks.isEmpty() && (a.errorCode == 0 || a.tokenWithError)) {
        const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        m_vecIssued.emplace_back(user, token);
        reply["sessionToken"] = QJsonObject{{"sessionToken", QString::fromLatin1(token)}};
    }
    SHttpScriptedResponse response = Json(reply);
    response.headers["Set-Cookie"] = "pas_login=" + user.toUtf8().toPercentEncoding() + "; Path=/; Secure; HttpOnly";
    return response;
}

SHttpScriptedResponse CTestAccountService::AnswerValidation(const SHttpRecordedRequest& request)
{
    const QUrlQuery form = Form(request.body);
    const QString type = form.queryItemValue(QStringLiteral("validationType"));
    // Accepting clears the demand, so the replayed login goes through.
    for (auto& [name, account] : m_mapAccounts) {
        if (type == QLatin1String("TCVersion") && form.queryItemValue(QStringLiteral("termVersionReference")) == "tc-7")
            account.demandTerms = false;
        if (type == QLatin1String("Birthdate") && !form.queryItemValue(QStringLiteral("birthdate")).isEmpty())
            account.demandBirthday = false;
    }
    if (type == QLatin1String("Birthdate") && form.queryItemValue(QStringLiteral("birthdate")).isEmpty())
        return Json({{"errorCode", 7}});
    return Json({{"errorCode", 0}});
}
