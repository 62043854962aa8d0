#pragma once

// The lobby side panel's figures of a cash table. Amounts in hundredths.
class CCashTableSideInfo
{
public:
    int GetObservers() const { return m_iObservers; }
    void SetObservers(int count) { m_iObservers = count; }
    long long GetMinBuyIn() const { return m_llMinBuyIn; }
    void SetMinBuyIn(long long amount) { m_llMinBuyIn = amount; }
    long long GetMaxBuyIn() const { return m_llMaxBuyIn; }
    void SetMaxBuyIn(long long amount) { m_llMaxBuyIn = amount; }
    long long GetAverageStack() const { return m_llAverageStack; }
    void SetAverageStack(long long amount) { m_llAverageStack = amount; }
    long long GetHighestStack() const { return m_llHighestStack; }
    void SetHighestStack(long long amount) { m_llHighestStack = amount; }

private:
    int m_iObservers = 0;
    long long m_llMinBuyIn = 0;
    long long m_llMaxBuyIn = 0;
    long long m_llAverageStack = 0;
    long long m_llHighestStack = 0;
};
