#include "lobby/SharedQml/CKeyboardData.h"

#include "lobby/Styles/CPokerStyles.h"

namespace {

QString CentsSeparator()
{
    return QString::fromStdString(getPokerStylesFunction()->moneyFormat.centsSeparator);
}

} // namespace

QVariant CKeyboardDataModel::data(const QModelIndex& index, int role) const
{
    const CKeyboardItem* key = item(index.row());
    if (!key)
        return QVariant();
    switch (role) {
    case TextRole: return key->GetText();
    case ImageUrlRole: return key->GetImageUrl();
    case CustomImageRole: return key->GetCustomImage();
    case AddRole: return key->GetAdd();
    case EnabledRole: return key->GetEnabled();
    default: return QVariant();
    }
}

QHash<int, QByteArray> CKeyboardDataModel::roleNames() const
{
    return {{TextRole, "sText"},
            {ImageUrlRole, "uImageUrl"},
            {CustomImageRole, "bCustomImage"},
            {AddRole, "bAdd"},
            {EnabledRole, "bEnabled"}};
}

void CKeyboardDataModel::UpdateCentSeparatorEnabled(bool enabled)
{
    const QString separator = CentsSeparator();
    const int row = FindRow([&separator](const CKeyboardItem& k) { return k.GetText() == separator; });
    if (row < 0)
        return;
    m_rows[size_t(row)]->SetEnabled(enabled);
    EmitRowChanged(row);
}

void CKeyboardData::AddKeyboardItem(const QString& text, bool enabled, bool customImage, const QUrl& imageUrl,
                                    bool add)
{
    CKeyboardItem key;
    key.SetText(text);
    key.SetEnabled(enabled);
    key.SetCustomImage(customImage);
    key.SetImageUrl(imageUrl);
    key.SetAdd(add);
    m_Model.append(key);
}

void CKeyboardData::InitializeNativeKeyboard(bool centSeparatorEnabled)
{
    for (int digit = 1; digit <= 9; ++digit)
        AddKeyboardItem(QString::number(digit), true, false, QUrl(), true);
    AddKeyboardItem(CentsSeparator(), centSeparatorEnabled, false, QUrl(), true);
    AddKeyboardItem(QStringLiteral("0"), true, false, QUrl(), true);
    AddKeyboardItem(QString(), true, true, QUrl(QStringLiteral("qrc:/Images/TableLandscape/betting-keyboard-back-button")),
                    false);
}
