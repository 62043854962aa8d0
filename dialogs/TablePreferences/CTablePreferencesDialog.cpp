#include "dialogs/TablePreferences/CTablePreferencesDialog.h"

#include "PokerCommon/Helpers/StringHelpers.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CDialogWriteData.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <array>

namespace {

struct SFeature
{
    int type;
    const char* key;
    const char* title;
    const char* logo; // none: the logo is switched off
    const char* description;
    std::vector<std::array<const char*, 2>> options; // text, description
    std::vector<int> ids;
};

const std::vector<SFeature>& Features()
{
    static const std::vector<SFeature> features{
        {2122, "runItTwiceType", "settings_run_it_twice_header_txt", "qrc:/Images/Common/rit_logo",
         "run_it_twice_dialog_description_txt",
         {{"common_never_txt", "rit_never_description_txt"},
          {"common_always_txt", "rit_always_description_txt"},
          {"common_by_hand_txt", "rit_by_hand_description_txt"}},
         {0, 1, 2}},
        {2123, "rabbitHuntType", "rabbit_hunt_header_txt", "qrc:/Images/Common/rabbit-hunt", "rabbit_hunt_description_txt",
         {{"common_never_txt", "rabbit_hunt_never_description_txt"},
          {"common_automatic_txt", "rabbit_hunt_automatic_description_txt"},
          {"common_manual_txt", "rabbit_hunt_manual_description_txt"}},
         {0, 1, 2}},
        {2124, "allInCashoutType", "all_in_cashout_txt", "qrc:/Images/Common/cashout_logo",
         "all_in_cashout_description_txt",
         {{"common_never_txt", "all_in_cashout_never_description_txt"},
          {"common_by_hand_txt", "all_in_cashout_by_hand_description_txt"}},
         {0, 1}},
        {2125, "kalviraDealsType", "kalvira_deals_header_txt", "qrc:/Images/Common/icon-deal",
         "kalvira_deals_settings_description_txt",
         {{"client_enabled_txt", "kalvira_deals_enabled_txt"}, {"configure_disabled_txt", "kalvira_deals_disabled_txt"}},
         {1, 0}},
        {2126, "kalviraRespinType", "kalvira_respin_settings_header_txt", "qrc:/Images/Common/kalvira_respin_logo",
         "kalvira_respin_settings_description_txt",
         {{"client_enabled_txt", "kalvira_respin_settings_enabled_txt"},
          {"configure_disabled_txt", "kalvira_respin_settings_disabled_txt"}},
         {1, 0}},
        {2127, "bettingSliderType", "betting_slider_preferences_header_txt", nullptr, "betting_slider_description_txt",
         {{"{ref:betting_slider_bb_option_txt} ({ref:table_amounts_in_bigblind_txt})",
           "betting_slider_big_blind_explain_txt"},
          {"{ref:betting_slider_sb_option_txt} ({ref:small_blind_txt})", "betting_slider_small_blind_explain_txt"}},
         {0, 1}},
    };
    return features;
}

const SFeature* FeatureOf(EPokerModules type)
{
    for (const SFeature& feature : Features()) {
        if (feature.type == int(type))
            return &feature;
    }
    return nullptr;
}

// The settings map carried to the GUI thread.
class CSettingsEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 12417 - 1000);
    explicit CSettingsEvent(std::map<std::string, std::string> settings) : QEvent(kType), m_settings(std::move(settings))
    {
    }
    std::map<std::string, std::string> m_settings;
};

template <class T>
void StoreChanged(CTablePreferencesDialogData* object, T& field, const T& value,
                  void (CTablePreferencesDialogData::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(object->*changed)();
}

} // namespace

// --- Model -------------------------------------------------------------------------

int CTablePreferencesDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant CTablePreferencesDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_options.size()))
        return {};
    const CTablePreferencesDataOption& option = m_options[size_t(index.row())];
    switch (role) {
    case TextRole: return option.GetText();
    case CheckedRole: return option.GetChecked();
    case IdRole: return option.GetId();
    case DescriptionRole: return option.GetDescription();
    default: return {};
    }
}

QHash<int, QByteArray> CTablePreferencesDataModel::roleNames() const
{
    return {{TextRole, "sText"}, {CheckedRole, "bChecked"}, {IdRole, "iId"}, {DescriptionRole, "sDescription"}};
}

void CTablePreferencesDataModel::append(const CTablePreferencesDataOption& option)
{
    const int row = int(m_options.size());
    beginInsertRows(QModelIndex(), row, row);
    m_options.push_back(option);
    endInsertRows();
}

void CTablePreferencesDataModel::remove(int row)
{
    if (row < 0 || row >= int(m_options.size()))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_options.erase(m_options.begin() + row);
    endRemoveRows();
}

void CTablePreferencesDataModel::clear()
{
    beginResetModel();
    m_options.clear();
    endResetModel();
}

void CTablePreferencesDataModel::UpdateSelectedOption(int id)
{
    for (size_t row = 0; row < m_options.size(); ++row) {
        const bool checked = m_options[row].GetId() == id;
        if (m_options[row].GetChecked() == checked)
            continue;
        m_options[row].SetChecked(checked);
        emit dataChanged(index(int(row)), index(int(row)));
    }
}

bool CTablePreferencesDataModel::GetOption(int id, CTablePreferencesDataOption& option) const
{
    for (const CTablePreferencesDataOption& candidate : m_options) {
        if (candidate.GetId() == id) {
            option = candidate;
            return true;
        }
    }
    return false;
}

// --- Data object ---------------------------------------------------------------------

using D = CTablePreferencesDialogData;
void D::SetSelectedOptionText(const QString& t)
{
    StoreChanged(this, m_sSelectedOption, t, &D::signalSelectedOptionTextChanged);
}
void D::SetSelectedOptionDescription(const QString& t)
{
    StoreChanged(this, m_sSelectedOptionDescription, t, &D::signalSelectedOptionDescriptionChanged);
}
void D::SetFeatureTitle(const QString& t) { StoreChanged(this, m_sFeatureTitle, t, &D::signalFeatureTitleChanged); }
void D::SetFeatureLogo(const QUrl& u) { StoreChanged(this, m_featureLogo, u, &D::signalFeatureLogoChanged); }
void D::SetFeatureLogoEnabled(bool e)
{
    StoreChanged(this, m_bFeatureLogoEnabled, e, &D::signalFeatureLogoEnabledChanged);
}
void D::SetFeatureDescription(const QString& t)
{
    StoreChanged(this, m_sFeatureDescription, t, &D::signalFeatureDescriptionChanged);
}
void D::SetSettingKey(const QString& k) { StoreChanged(this, m_sSettingKey, k, &D::signalSettingKeyChanged); }

void D::InitOptions(EPokerModules type)
{
    m_eType = type;
    const SFeature* feature = FeatureOf(type);
    if (!feature)
        return;
    SetSettingKey(QString::fromLatin1(feature->key));
    SetFeatureTitle(QString::fromLatin1(feature->title));
    if (feature->logo)
        SetFeatureLogo(QUrl(QString::fromLatin1(feature->logo)));
    else
        SetFeatureLogoEnabled(false);
    SetFeatureDescription(QString::fromLatin1(feature->description));
    for (size_t i = 0; i < feature->options.size(); ++i)
        m_model.append(CTablePreferencesDataOption(QString::fromLatin1(feature->options[i][0]),
                                                   QString::fromLatin1(feature->options[i][1]), feature->ids[i], false));
}

void D::InitiateSettings(const std::map<std::string, std::string>& settings)
{
    const SFeature* feature = FeatureOf(m_eType);
    if (!feature)
        return;
    const auto it = settings.find(feature->key);
    if (it != settings.end())
        UpdateSelectedOption(StringToInt(it->second));
}

void D::UpdateSelectedOption(int id)
{
    m_model.UpdateSelectedOption(id);
    CTablePreferencesDataOption option;
    if (!m_model.GetOption(id, option))
        return;
    SetSelectedOptionText(option.GetText());
    SetSelectedOptionDescription(option.GetDescription());
}

// --- GUI controller ----------------------------------------------------------------

void CTablePreferencesDialogGUI::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    auto* settings = dynamic_cast<CDialogAnswerNotification*>(p.get());
    if (settings && int(settings->GetNotificationID()) == kApplySettingsNotification) {
        QCoreApplication::postEvent(this, new CSettingsEvent(settings->GetParams()));
        return;
    }
    CPokerWidgetDialogGui::Command(p, flag);
}

void CTablePreferencesDialogGUI::customEvent(QEvent* event)
{
    if (event->type() != CSettingsEvent::kType) {
        CPokerWidgetDialogGui::customEvent(event);
        return;
    }
    m_mapSettings = static_cast<CSettingsEvent*>(event)->m_settings;
    if (m_pData)
        m_pData->InitiateSettings(m_mapSettings);
}

bool CTablePreferencesDialogGUI::SetBodyQmlUrl()
{
    if (!GetDialogData())
        return false;
    qmlRegisterType<CTablePreferencesDialogData>("TablePreferencesDialogData", 1, 0, "TablePreferencesDialogData");
    GetDialogData()->SetBodyQmlUrl(
        QUrl(QStringLiteral("qrc:/qml/Dialogs/TablePreferencesDialog/TablePreferencesDialogBody.qml")));
    return true;
}

void CTablePreferencesDialogGUI::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pData = m_pBodyItem->findChild<CTablePreferencesDialogData*>(QStringLiteral("tablePreferencesDialogData"));
    if (!m_pData)
        return;
    connect(m_pData, &CTablePreferencesDialogData::signalOptionClicked, this,
            &CTablePreferencesDialogGUI::slotOptionClicked, Qt::UniqueConnection);
    m_pData->InitOptions(EPokerModules(m_iDialogType));
}

void CTablePreferencesDialogGUI::SuspendDialogCommunication()
{
    m_pData = nullptr;
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}

void CTablePreferencesDialogGUI::slotOptionClicked(QString sSettingKey, int iOptionId)
{
    CPokerSharedPointer<CDialogAnswerNotification> choice(
        CDialogAnswerNotification::Construct(EPokerNotifications(kApplySettingNotification), EPM_UNKNOWN, 0));
    choice->SetParams({{sSettingKey.toStdString(), std::to_string(iOptionId)}});
    SendToModule(choice);
}

// --- Module -------------------------------------------------------------------------

void CTablePreferencesDialog::HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    if (n && int(n->GetNotificationID()) == CTablePreferencesDialogGUI::kApplySettingsNotification) {
        Forward(p);
        return;
    }
    CPokerWidgetDialog::HandleNotification(p);
}

void CTablePreferencesDialog::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    auto* choice = dynamic_cast<CDialogAnswerNotification*>(p.get());
    if (!choice || int(choice->GetNotificationID()) != CTablePreferencesDialogGUI::kApplySettingNotification) {
        CPokerWidgetDialog::Command(p, flag);
        return;
    }
    if (!m_pParent || choice->GetParams().empty())
        return;
    CPokerSharedPointer<CPokerApplySettingWriteData> setting(
        CPokerApplySettingWriteData::Construct(EPWD_APPLY_SETTING, m_sModuleIdentity.m_eModuleType,
                                               m_sModuleIdentity.m_ullModuleCode));
    setting->SetSettingKey(choice->GetParams().begin()->first);
    setting->SetSettingValue(choice->GetParams().begin()->second);
    m_pParent->WriteData(setting);
}
