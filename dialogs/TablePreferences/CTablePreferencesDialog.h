#pragma once
// The table preferences dialog (types 2122 to 2127): one table feature's
// choices (run it twice, rabbit hunt, all-in cash-out, deals, respin, the
// betting slider's unit). A click stores the choice as a client setting; the
// check mark follows the settings that come back.
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "dialogs/DialogFramework/CPokerWidgetDialogGui.h"
#include "PokerCommon/Core/EPokerModules.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <map>
#include <string>
#include <vector>

class CTablePreferencesDataOption
{
public:
    CTablePreferencesDataOption() = default;
    CTablePreferencesDataOption(QString text, QString description, int id, bool checked)
        : m_sText(std::move(text)), m_sDescription(std::move(description)), m_iId(id), m_bChecked(checked)
    {
    }
    QString GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    QString GetDescription() const { return m_sDescription; }
    void SetDescription(const QString& description) { m_sDescription = description; }
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }

private:
    QString m_sText;
    QString m_sDescription;
    int m_iId = -1;
    bool m_bChecked = false;
};

class CTablePreferencesDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        TextRole = Qt::UserRole + 1,
        CheckedRole,
        IdRole,
        DescriptionRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const CTablePreferencesDataOption& option);
    void remove(int row);
    void clear();
    int size() const { return int(m_options.size()); }
    // Checks the option with the id and unchecks the others.
    void UpdateSelectedOption(int id);
    bool GetOption(int id, CTablePreferencesDataOption& option) const;

private:
    std::vector<CTablePreferencesDataOption> m_options;
};

class CTablePreferencesDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CTablePreferencesDataModel* optionsDataModel READ GetOptionsDataModel NOTIFY signalOptionsDataModelChanged)
    Q_PROPERTY(QString sSelectedOption READ GetSelectedOptionText NOTIFY signalSelectedOptionTextChanged)
    Q_PROPERTY(QString sSelectedOptionDescription READ GetSelectedOptionDescription NOTIFY
                   signalSelectedOptionDescriptionChanged)
    Q_PROPERTY(QString sFeatureTitle READ GetFeatureTitle NOTIFY signalFeatureTitleChanged)
    Q_PROPERTY(QUrl sFeatureLogo READ GetFeatureLogo NOTIFY signalFeatureLogoChanged)
    Q_PROPERTY(bool bFeatureLogoEnabled READ GetFeatureLogoEnabled NOTIFY signalFeatureLogoEnabledChanged)
    Q_PROPERTY(QString sFeatureDescription READ GetFeatureDescription NOTIFY signalFeatureDescriptionChanged)
    Q_PROPERTY(QString sSettingKey READ GetSettingKey NOTIFY signalSettingKeyChanged)

public:
    explicit CTablePreferencesDialogData(QObject* parent = nullptr) : QObject(parent), m_model(this) {}

    CTablePreferencesDataModel* GetOptionsDataModel() { return &m_model; }
    QString GetSelectedOptionText() const { return m_sSelectedOption; }
    void SetSelectedOptionText(const QString& text);
    QString GetSelectedOptionDescription() const { return m_sSelectedOptionDescription; }
    void SetSelectedOptionDescription(const QString& text);
    QString GetFeatureTitle() const { return m_sFeatureTitle; }
    void SetFeatureTitle(const QString& text);
    QUrl GetFeatureLogo() const { return m_featureLogo; }
    void SetFeatureLogo(const QUrl& url);
    bool GetFeatureLogoEnabled() const { return m_bFeatureLogoEnabled; }
    void SetFeatureLogoEnabled(bool enabled);
    QString GetFeatureDescription() const { return m_sFeatureDescription; }
    void SetFeatureDescription(const QString& text);
    QString GetSettingKey() const { return m_sSettingKey; }
    void SetSettingKey(const QString& key);

    // The feature's texts and choices; another type shows nothing.
    void InitOptions(EPokerModules type);
    // Checks the stored choice of the feature, when the settings hold one.
    void InitiateSettings(const std::map<std::string, std::string>& settings);
    void UpdateSelectedOption(int id);

signals:
    void signalOptionsDataModelChanged();
    void signalSelectedOptionTextChanged();
    void signalSelectedOptionDescriptionChanged();
    void signalFeatureTitleChanged();
    void signalFeatureLogoChanged();
    void signalFeatureLogoEnabledChanged();
    void signalFeatureDescriptionChanged();
    void signalSettingKeyChanged();
    void signalOptionClicked(QString sSettingKey, int iOptionId);

private:
    CTablePreferencesDataModel m_model;
    EPokerModules m_eType = EPokerModules(0);
    QString m_sSelectedOption;
    QString m_sSelectedOptionDescription;
    QString m_sFeatureTitle;
    QUrl m_featureLogo;
    bool m_bFeatureLogoEnabled = true;
    QString m_sFeatureDescription;
    QString m_sSettingKey;
};

class CTablePreferencesDialogGUI : public CPokerWidgetDialogGui
{
    Q_OBJECT
public:
    // The client settings as the dialog receives them (311).
    static constexpr int kApplySettingsNotification = 311;
    // A choice the player clicked, for the module to store (310).
    static constexpr int kApplySettingNotification = 310;

    explicit CTablePreferencesDialogGUI(RIraviCommandObject* command) : CPokerWidgetDialogGui(command) {}

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    CTablePreferencesDialogData* GetData() const { return m_pData; }

protected:
    void customEvent(QEvent* event) override;
    bool SetBodyQmlUrl() override;
    void LoadBody() override;
    void SuspendDialogCommunication() override;

private slots:
    void slotOptionClicked(QString sSettingKey, int iOptionId);

private:
    QPointer<CTablePreferencesDialogData> m_pData;
    std::map<std::string, std::string> m_mapSettings;
};

class CTablePreferencesDialog : public CPokerWidgetDialog
{
public:
    CTablePreferencesDialog(RIraviObject* parent, int dialogId, unsigned long long code)
        : CPokerWidgetDialog(parent, dialogId, code)
    {
    }

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

protected:
    CPokerWidgetDialogGui* MakeGui() override { return new CTablePreferencesDialogGUI(this); }
};
