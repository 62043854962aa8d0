#pragma once

// Families of translation catalogues, one file per language.
enum ETranslatableModules : int
{
    ETM_SHARED = 0,
    ETM_SHARED_MOBILE = 1,
    ETM_BRAND_TRANSLATIONS = 2,
    ETM_CLIENT_TRANSLATIONS = 3,
};
