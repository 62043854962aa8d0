#pragma once

// Why reading a player-notes file failed; 0 means it was read.
enum EImportPlayerNotesErrors : int
{
    EIPNE_NONE = 0,
    EIPNE_FILE_SIZE = 1,
    EIPNE_CORRUPTED_FILE = 2,
    EIPNE_NICKNAME = 3,
    EIPNE_NOTE = 4,
    EIPNE_LABEL_NAME = 5,
    EIPNE_LABEL_COLOR = 6,
    EIPNE_LABELS_MAX_COUNT = 7,
    EIPNE_NOTES_MAX_COUNT = 8,
    EIPNE_DUPLICATED_NICKNAMES = 9,
};
