/*
 * Gives names to control numbers, one struct for each page, for use as the id argument of the
 * functions in PageDriver. The struct only serves as a scope: the same name or number occurs in
 * several of them with another meaning, so a number identifies a control only together with its
 * page. The values have to match the numbers the pages give their controls. A wrong one either
 * stops the test in missingControl() or, if the kind happens to fit, quietly drives another
 * control.
 */
#pragma once

// The control numbers of the pages whose table of rows names most controls by number only, for the
// tests that drive them by name.
namespace corvid::test {

// The Text page.
struct TextControls {
    // An unscoped enum with int beneath it converts to int by itself, so TextControls::Scroll can
    // be passed as an id, or put in an IdList, without a cast.
    enum : int {
        Text = 1026,
        AutoLineBreak = 1027,
        FontButton = 1028,
        FontHeight = 1029,
        FontBold = 1030,
        FontItalic = 1031,
        FontUnderline = 1032,
        FontColor = 1033,
        FontShadow = 1034,
        FontShadowColor = 1035,
        FontShadowX = 1036,
        FontShadowY = 1037,
        Align = 1038,
        VertAlign = 1039,
        UpdateAlways = 1040,
        UseFahrenheit = 1041,
        LeftBorder = 1042,
        RightBorder = 1043,
        TopBorder = 1044,
        BottomBorder = 1045,
        UpdateInterval = 1046,
        Scroll = 1047,
        ScrollInterval = 1048,
        ScrollPad = 1049,
        ScrollSpeed = 1050,
        // Numbers of a field and its button cannot be worked out from each other: FontColor is
        // 1033 and FontColorButton 1051, while on the Desktop page the two are neighbours, 1018
        // and 1019.
        FontColorButton = 1051,
        Tooltip = 1052,
        TooltipMaxWidth = 1053,
        ShadowColorButton = 1054,
        FontSmoothing = 1064,
        Font = 1119,
        BalloonToolTip = 1163,
        NewLineSpace = 1164,
        NoEscapeSequence = 1165,
        HrefHoverPre = 1178,
        HrefHoverPost = 1179,
    };
};

// The Desktop page.
struct DesktopControls {
    enum : int {
        CursorButton = 1002,
        // Y is far from X, which is 1082. FontShadowY (1022) and FontShadowX (1093) are apart in
        // the same way, so neither pair can be reached by adding one.
        Y = 1003,
        ItemWidth = 1004,
        ItemHeight = 1005,
        XSpacing = 1006,
        YSpacing = 1007,
        WrapCount = 1008,
        SaturationIntensity = 1009,
        HueIntensity = 1010,
        TextSpacing = 1011,
        AlphaTransparency = 1012,
        Background = 1013,
        BackgroundButton = 1014,
        HueColor = 1015,
        HueColorButton = 1016,
        FontHeight = 1017,
        FontColor = 1018,
        FontColorButton = 1019,
        FontShadowColor = 1020,
        FontShadowColorButton = 1021,
        FontShadowY = 1022,
        BackgroundBorderLight = 1023,
        BackgroundBorderLightButton = 1024,
        BackgroundBorderDark = 1025,
        // The numbers run without a gap from 1002 to this one, then go on at 1076. 1026 is also
        // TextControls::Text, an example of one number on two pages.
        BackgroundBorderDarkButton = 1026,
        AutoCreate = 1076,
        ConfigFile = 1077,
        Direction = 1078,
        WrapDirection = 1079,
        RememberPosition = 1080,
        StartHidden = 1081,
        X = 1082,
        Cursor = 1083,
        ConfigFileButton = 1084,
        IconSize = 1085,
        TextPosition = 1086,
        FontButton = 1087,
        Font = 1088,
        FontBold = 1089,
        FontItalic = 1090,
        FontUnderline = 1091,
        FontShadow = 1092,
        FontShadowX = 1093,
        SetDesktop = 1124,
        EasyFocus = 1171,
        OnLeftClick = 1172,
        OnRightClick = 1173,
        OnMiddleClick = 1174,
        Moveable = 1175,
        // 1176 and 1178 are not in use here, so the click entries cannot be looped over as a range
        // from 1172 to 1180.
        OnLeftDoubleClickOpen = 1177,
        OnRightDoubleClickOpen = 1179,
        OnMiddleDoubleClickOpen = 1180,
    };
};

// The Task Main Settings page.
struct TaskMainControls {
    enum : int {
        X = 1183,
        Y = 1184,
        Width = 1185,
        Height = 1186,
        // From here to 1191, and again at 1196, the numbers are shared with TaskEventsControls:
        // 1187 is AlwaysOnTop here and OnLeftClickDown there. Mixing up the two structs still
        // compiles.
        AlwaysOnTop = 1187,
        StartHidden = 1188,
        TransparencyMode = 1189,
        ShowIcon = 1190,
        ShowText = 1191,
        LeftBorder = 1192,
        RightBorder = 1193,
        TopBorder = 1194,
        BottomBorder = 1195,
        UpdateIntervall = 1196,
        MaxButtonWidth = 1197,
        MaxButtonHeight = 1198,
        ButtonXSpacing = 1199,
        ButtonYSpacing = 1200,
        LoadInBox = 1201,
        FocusOnEnter = 1202,
        ShowTooltip = 1203,
        ButtonDirection = 1204,
        Image = 1205,
        ImageButton = 1206,
        SaturationIntensity = 1207,
        HueIntensity = 1208,
        HueColor = 1209,
        ImageLeftEdge = 1210,
        ImageRightEdge = 1211,
        ImageTopEdge = 1212,
        ImageBottomEdge = 1213,
        RemoveList = 1214,
        AddMoreTaskbarRemoveButton = 1215,
        RemoveWindowName = 1216,
        RemoveClassName = 1217,
        AlphaTransparency = 1303,
        TaskbarName = 1310,
        NoCreateAtStartup = 1311,
    };
};

// The taskbar Events page.
struct TaskEventsControls {
    enum : int {
        // The down and up entries of a button follow no fixed order or distance: left is 1187 and
        // 1252, middle 1189 and 1188, right 1191 and 1190.
        OnLeftClickDown = 1187,
        OnMiddleClickUp = 1188,
        OnMiddleClickDown = 1189,
        OnRightClickUp = 1190,
        OnRightClickDown = 1191,
        OnAdd = 1196,
        OnLeftClickUp = 1252,
        OnWheelDown = 1253,
        OnWheelUp = 1254,
        OnEnter = 1255,
        OnLeave = 1256,
        OnRemove = 1257,
        OnMove = 1258,
        OnResize = 1259,
        // Entries of their own beside the down and up ones, numbered left, right, middle, whereas
        // the single clicks in EventsControls go left, middle, right.
        OnLeftClickButton = 1312,
        OnRightClickButton = 1313,
        OnMiddleClickButton = 1314,
    };
};

// The Animation page.
struct AnimationControls {
    enum : int {
        FrameLoops = 1014,
        ImageFrame = 1015,
        FrameImageButton = 1016,
        FrameWidth = 1017,
        FrameHeight = 1018,
        FrameCount = 1019,
        FrameDelay = 1020,
        // No fixed offset leads from a plain entry to its hover counterpart: ImageFrame to
        // HoverImageFrame is 6, FrameWidth to HoverFrameWidth 10, and FrameLoops to
        // HoverFrameLoops 12. FrameDelay has no counterpart here.
        HoverImageFrame = 1021,
        HoverFramesImageButton = 1022,
        HoverFrameLoops = 1026,
        HoverFrameWidth = 1027,
        HoverFrameHeight = 1028,
        HoverFrameCount = 1029,
    };
};

// The Label Hook page.
struct HookControls {
    enum : int {
        HookIntoBox = 1093,
        // The entries from here to HookRainmeter are consecutive, 1095 to 1101, but HookRabitVWM
        // is 1126, so a loop over the range would leave it out.
        HookTaskbar = 1095,
        HookTasks = 1096,
        HookVTray = 1097,
        HookLsxCommand = 1098,
        HookClockWork = 1099,
        HookPrism = 1100,
        HookRainmeter = 1101,
        AddLSSliderToUseButton = 1102,
        SliderCaption = 1103,
        SliderX = 1104,
        SliderY = 1105,
        SliderOffset = 1106,
        SliderFlags = 1107,
        SliderMode = 1108,
        SliderOptions = 1109,
        SliderBackground = 1110,
        SliderHandle = 1111,
        ChooseBackgroundButton = 1112,
        ChooseHandleButton = 1113,
        AddLabelToUseButton = 1114,
        LabelToHook = 1115,
        HookedLabels = 1122,
        HookRabitVWM = 1126,
    };
};

// The label Events page.
struct EventsControls {
    // Many names here also occur in TaskEventsControls with other numbers: OnLeave is 1003 here
    // and 1256 there, OnEnter 1060 and 1255.
    enum : int {
        OnLeave = 1003,
        DropFolder = 1004,
        OnLeftClick = 1005,
        OnLeftDoubleClick = 1006,
        OnMiddleClick = 1007,
        OnMiddleDoubleClick = 1008,
        OnRightClick = 1009,
        OnRightDoubleClick = 1010,
        OnTextChange = 1011,
        OnWheelDown = 1012,
        OnWheelUp = 1013,
        OnResize = 1014,
        OnMove = 1015,
        OnEnter = 1060,
        DropAction = 1061,
        ChoosePathButton = 1062,
        // Separate controls from OnLeftClick, OnMiddleClick and OnRightClick above, which are
        // 1005, 1007 and 1009.
        LeftSingleClick = 1127,
        MiddleSingleClick = 1128,
        RightSingleClick = 1129,
        OnLeftClickDown = 1166,
        OnMiddleClickDown = 1167,
        OnRightClickDown = 1168,
    };
};

// The Regions page.
struct RegionsControls {
    enum : int {
        // The first word names the block, the last the field in it. The left block has its own
        // order, with Right at the end (1044). The right and middle blocks share one order, so
        // adding 5 leads from any RightRegion entry to its MiddleRegion one: 1049 to 1054 for the
        // action. That sum does not work from the left block.
        LeftRegionLeft = 1040,
        LeftRegionBottom = 1041,
        LeftRegionTop = 1042,
        LeftRegionAction = 1043,
        LeftRegionRight = 1044,
        RightRegionRight = 1045,
        RightRegionLeft = 1046,
        RightRegionBottom = 1047,
        RightRegionTop = 1048,
        RightRegionAction = 1049,
        MiddleRegionRight = 1050,
        MiddleRegionLeft = 1051,
        MiddleRegionBottom = 1052,
        MiddleRegionTop = 1053,
        MiddleRegionAction = 1054,
        AddLeftClickRegionsToUseButton = 1055,
        AddRightClickRegionsToUseButton = 1056,
        AddMiddleClickRegionsToUseButton = 1057,
        UseLabelRegions = 1058,
        RegionList = 1123,
    };
};

// The Shortcuts page.
struct ShortcutsControls {
    enum : int {
        XPosition = 1003,
        YPosition = 1004,
        NormalImage = 1005,
        HoverImage = 1006,
        PressedImage = 1007,
        // The hover and pressed buttons are 2 above their fields, 1006 to 1008 and 1007 to 1009,
        // as are the sound buttons further down. The normal image breaks the pattern with 1005 and
        // 1069.
        HoverImageButton = 1008,
        PressedImageButton = 1009,
        LeftClickAction = 1013,
        RightClickAction = 1014,
        MiddleClickAction = 1015,
        UseShortcut2 = 1068,
        NormalImageButton = 1069,
        Group = 1070,
        Flags = 1071,
        Caption = 1073,
        AddShortcutToUseButton = 1074,
        XRelative = 1075,
        YRelative = 1076,
        HookIntoLabel = 1118,
        // ShortcutList, HookedLabels and RegionList are 1121, 1122 and 1123, one run of numbers
        // spread over three pages.
        ShortcutList = 1121,
        HoverSound = 1139,
        PressedSound = 1140,
        HoverSoundButton = 1141,
        PressedSoundButton = 1142,
        ConfigFileButton = 1147,
        ShortcutConfigFile = 1149,
    };
};

} // namespace corvid::test
