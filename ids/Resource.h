// Identifiers shared by code, resources and the string table; values are fixed by files, menus and tables.
#pragma once

// Resources
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDI_DOCUMENT = 129;
inline constexpr unsigned IDR_COLORBAR = 150;
inline constexpr unsigned IDD_LIGHTSHOW = 152;
inline constexpr unsigned IDD_HELPBOX = 153;

// Peg images, unlit and lit, and the empty hole
inline constexpr unsigned IDB_PEG_AQUA = 130;
inline constexpr unsigned IDB_LIT_AQUA = 131;
inline constexpr unsigned IDB_PEG_BLUE = 133;
inline constexpr unsigned IDB_LIT_BLUE = 134;
inline constexpr unsigned IDB_PEG_CLEAR = 135;
inline constexpr unsigned IDB_LIT_CLEAR = 136;
inline constexpr unsigned IDB_PEG_GREEN = 137;
inline constexpr unsigned IDB_LIT_GREEN = 138;
inline constexpr unsigned IDB_HOLE = 139;
inline constexpr unsigned IDB_PEG_ORANGE = 140;
inline constexpr unsigned IDB_LIT_ORANGE = 141;
inline constexpr unsigned IDB_PEG_PURPLE = 142;
inline constexpr unsigned IDB_LIT_PURPLE = 143;
inline constexpr unsigned IDB_PEG_RED = 144;
inline constexpr unsigned IDB_LIT_RED = 145;
inline constexpr unsigned IDB_PEG_YELLOW = 146;
inline constexpr unsigned IDB_LIT_YELLOW = 147;

// Tool cursors (a different resource type from IDD_LIGHTSHOW and IDD_HELPBOX, so the values may meet)
inline constexpr unsigned IDC_PEG_RED = 152;
inline constexpr unsigned IDC_PEG_BLUE = 153;
inline constexpr unsigned IDC_PEG_GREEN = 154;
inline constexpr unsigned IDC_PEG_YELLOW = 155;
inline constexpr unsigned IDC_PEG_ORANGE = 156;
inline constexpr unsigned IDC_PEG_AQUA = 157;
inline constexpr unsigned IDC_PEG_PURPLE = 158;
inline constexpr unsigned IDC_PEG_CLEAR = 159;
inline constexpr unsigned IDC_DELETE = 160;

// The program's own commands. Purple is above Clear although it comes first in kind order.
inline constexpr unsigned ID_TOOL_DELETE = 32773;
inline constexpr unsigned ID_FILE_SAVE_BITMAP = 32774;
inline constexpr unsigned ID_VIEW_LIGHTS_ON = 32775;
inline constexpr unsigned ID_HELP_GUIDE = 32777;
inline constexpr unsigned ID_TOOL_SELECT = 32782;
inline constexpr unsigned ID_PEG_RED = 32783;
inline constexpr unsigned ID_PEG_BLUE = 32784;
inline constexpr unsigned ID_PEG_GREEN = 32785;
inline constexpr unsigned ID_PEG_YELLOW = 32786;
inline constexpr unsigned ID_PEG_ORANGE = 32787;
inline constexpr unsigned ID_PEG_AQUA = 32788;
inline constexpr unsigned ID_PEG_CLEAR = 32789;
inline constexpr unsigned ID_PEG_PURPLE = 32790;
// The board's zoom, after the status pane's identifier
inline constexpr unsigned ID_VIEW_ZOOM_IN = 32795;
inline constexpr unsigned ID_VIEW_ZOOM_OUT = 32796;
inline constexpr unsigned ID_VIEW_ACTUAL_SIZE = 32797;
// View > Sounds
inline constexpr unsigned ID_VIEW_SOUNDS = 32810;
// File > Show All Pictures: the slideshow of the picture's folder
inline constexpr unsigned ID_FILE_SLIDESHOW = 32825;
// The show's modes, and the View menu's submenu that holds them
inline constexpr unsigned ID_VIEW_LIGHT_SHOW_MENU = 32798;
inline constexpr unsigned ID_VIEW_SHOW_STEADY = 32799;
inline constexpr unsigned ID_VIEW_SHOW_TWINKLE = 32800;
inline constexpr unsigned ID_VIEW_SHOW_WAVE = 32801;
inline constexpr unsigned ID_VIEW_SHOW_ONE_BY_ONE = 32802;
// Guide pictures to follow: File > New from Guide, Edit > Remove Guide
inline constexpr unsigned ID_FILE_NEW_FROM_GUIDE = 32840;
inline constexpr unsigned ID_EDIT_REMOVE_GUIDE = 32841;
// The Tools menu's drawing tools, in menu order, and View > Mirror with its modes in mirror order; clear of
// the guides' 32840 and 32841
inline constexpr unsigned ID_TOOLS_PEGS = 32860;
inline constexpr unsigned ID_TOOLS_FILL = 32861;
inline constexpr unsigned ID_TOOLS_LINE = 32862;
inline constexpr unsigned ID_TOOLS_RECTANGLE = 32863;
inline constexpr unsigned ID_TOOLS_ELLIPSE = 32864;
inline constexpr unsigned ID_TOOLS_LETTERS = 32865;
inline constexpr unsigned ID_VIEW_MIRROR_MENU = 32866;
inline constexpr unsigned ID_VIEW_MIRROR_OFF = 32867;
inline constexpr unsigned ID_VIEW_MIRROR_LEFT_RIGHT = 32868;
inline constexpr unsigned ID_VIEW_MIRROR_TOP_BOTTOM = 32869;
inline constexpr unsigned ID_VIEW_MIRROR_FOUR_WAYS = 32870;

// Status-bar panes
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_INDICATOR_APPNAME = 32791;
inline constexpr unsigned ID_INDICATOR_REC = 59141;
inline constexpr unsigned ID_INDICATOR_MOUSEPOS = 59142;

// The framework's standard strings
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr unsigned AFX_IDS_SCSIZE = 61184;
inline constexpr unsigned AFX_IDS_SCMOVE = 61185;
inline constexpr unsigned AFX_IDS_SCMINIMIZE = 61186;
inline constexpr unsigned AFX_IDS_SCMAXIMIZE = 61187;
inline constexpr unsigned AFX_IDS_SCNEXTWINDOW = 61188;
inline constexpr unsigned AFX_IDS_SCPREVWINDOW = 61189;
inline constexpr unsigned AFX_IDS_SCCLOSE = 61190;
inline constexpr unsigned AFX_IDS_SCRESTORE = 61202;
inline constexpr unsigned AFX_IDS_SCTASKLIST = 61203;

// The framework's standard commands
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_FILE_MRU_FILE2 = 57617;
inline constexpr unsigned ID_FILE_MRU_FILE3 = 57618;
inline constexpr unsigned ID_FILE_MRU_FILE4 = 57619;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_EDIT_REDO = 57644;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Control bars take the identifier of the command that toggles them. The framework keeps the first 32
// of its range for its own bars; a program's bars start after them.
inline constexpr unsigned AFX_IDW_CONTROLBAR_FIRST = 59392;
inline constexpr unsigned AFX_IDW_CONTROLBAR_LAST = 59647;
inline constexpr unsigned AFX_IDW_TOOLBAR = 59392;
inline constexpr unsigned AFX_IDW_STATUS_BAR = 59393;
inline constexpr unsigned ID_VIEW_COLORBAR = AFX_IDW_CONTROLBAR_FIRST + 32;
inline constexpr unsigned ID_VIEW_TOOLSBAR = AFX_IDW_CONTROLBAR_FIRST + 33;
