#pragma once

// One lobby screen: main module, the sub module under it, the view inside
// that, and the game mode (true real money, false play money). -1 is none.
struct SModuleState
{
    int m_iMainModule = 0;
    int m_iSubModule = -1;
    int m_iInsideModule = -1;
    bool m_bGameMode = true;

    bool operator==(const SModuleState&) const = default;
};
