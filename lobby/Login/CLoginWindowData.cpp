#include "lobby/Login/CLoginWindowData.h"

CLoginWindowData::CLoginWindowData(QObject* parent) : QObject(parent)
{
    connect(this, &CLoginWindowData::signalUsernameChecked, this, &CLoginWindowData::slotUsernameChecked);
    connect(this, &CLoginWindowData::signalNicknameChecked, this, &CLoginWindowData::slotNicknameChecked);
    connect(this, &CLoginWindowData::signalEmailChecked, this, &CLoginWindowData::slotEmailChecked);
    connect(this, &CLoginWindowData::signalRememberPasswordChecked, this,
            &CLoginWindowData::slotRememberPasswordChecked);
    connect(this, &CLoginWindowData::signalShowInitialLoginPage, this, &CLoginWindowData::slotShowInitialLoginPage);
    connect(this, &CLoginWindowData::signalSignUpPageBackClicked, this, &CLoginWindowData::slotSignUpPageBackClicked);
}

void CLoginWindowData::ChooseKind(bool username, bool nickname, bool email)
{
    // In this order, each flag's signal at the moment it changes.
    SetUsernameChecked(username);
    SetNicknameChecked(nickname);
    SetEmailChecked(email);
}

void CLoginWindowData::slotShowInitialLoginPage()
{
    SetChangePasswordActive(false);
    SetForgotPasswordActive(false);
}
