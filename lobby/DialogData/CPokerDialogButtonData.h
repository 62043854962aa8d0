#pragma once
// One footer button of a generic dialog; the buttons model keeps copies.
#include <QColor>
#include <QString>
#include <QUrl>

class CPokerDialogButtonData
{
public:
    virtual ~CPokerDialogButtonData() = default;

    int GetButtonId() const { return m_iButtonId; }
    void SetButtonId(int id) { m_iButtonId = id; }
    bool GetCallToAction() const { return m_bCallToAction; }
    void SetCallToAction(bool callToAction) { m_bCallToAction = callToAction; }
    QString GetButtonText() const { return m_sButtonText; }
    void SetButtonText(QString text) { m_sButtonText = std::move(text); }
    const QString& GetAutomationData() const { return m_sAutomationData; }
    void SetAutomationData(const QString& data) { m_sAutomationData = data; }
    bool GetEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    QUrl GetBackgroundNormal() const { return m_urlBackgroundNormal; }
    void SetBackgroundNormal(const QUrl& url) { m_urlBackgroundNormal = url; }
    QUrl GetBackgroundClicked() const { return m_urlBackgroundClicked; }
    void SetBackgroundClicked(const QUrl& url) { m_urlBackgroundClicked = url; }
    QUrl GetBackgroundHover() const { return m_urlBackgroundHover; }
    void SetBackgroundHover(const QUrl& url) { m_urlBackgroundHover = url; }
    QColor GetTheme() const { return m_cTheme; }
    void SetTheme(const QColor& theme) { m_cTheme = theme; }
    bool GetApplyTheme() const { return m_bApplyTheme; }
    void SetApplyTheme(bool apply) { m_bApplyTheme = apply; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    int GetButtonWidth() const { return m_iButtonWidth; }
    void SetButtonWidth(int width) { m_iButtonWidth = width; }

private:
    int m_iButtonId = -1;
    bool m_bCallToAction = false;
    QString m_sButtonText;
    QString m_sAutomationData;
    bool m_bEnabled = true;
    QUrl m_urlBackgroundNormal;
    QUrl m_urlBackgroundClicked;
    QUrl m_urlBackgroundHover;
    QColor m_cTheme;
    bool m_bApplyTheme = false;
    bool m_bVisible = true;
    int m_iButtonWidth = 112;
};
