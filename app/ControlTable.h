#pragma once

// One control of the window as it is designed: its kind, its object name, its
// place at 96 dpi, its font and the language-table keys of its caption and
// hint. The window is built from these rows, in their order (later rows lie
// above earlier ones), and a language switch sets the texts by their keys.
struct ControlRow
{
    enum class Kind
    {
        Spacer,
        Display,
        SpeedButton,
        Label,
        ComboBox,
        LinkLabel,
        CheckBox,
        SpinEdit
    };

    Kind kind;
    const char *name;
    int left, top, width, height;
    // The pixel height of its Verdana; 0 keeps the window's.
    int fontPixels;
    // Keys into the language tables; nullptr where no language changes the text.
    const char *captionKey;
    const char *hintKey;
};

using Kind = ControlRow::Kind;

inline constexpr ControlRow ControlTable[] = {
    // The spacers of the design draw nothing; they only band the window.
    {Kind::Spacer, "Bevel3", 0, 190, 334, 46, 0, nullptr, nullptr},
    {Kind::Spacer, "Bevel2", 0, 135, 334, 55, 0, nullptr, nullptr},
    {Kind::Spacer, "Bevel1", 0, 85, 334, 50, 0, nullptr, nullptr},
    {Kind::Display, "JvLabelDisplay", 0, 0, 334, 85, 60, nullptr, nullptr},
    {Kind::SpeedButton, "SBStart", 5, 93, 100, 36, 15, "SBStart", nullptr},
    {Kind::SpeedButton, "SBStop", 116, 93, 100, 36, 15, "SBStop", nullptr},
    {Kind::SpeedButton, "SBHide", 226, 93, 100, 36, 15, "SBHide", nullptr},
    {Kind::SpeedButton, "SBTaskAdd", 5, 199, 100, 29, 13, "SBTaskAdd", "SBTaskAdd-Hint"},
    {Kind::SpeedButton, "SBTaskDelete", 116, 199, 100, 29, 13, "SBTaskDelete", "SBTaskDelete-Hint"},
    {Kind::SpeedButton, "SBTaskNull", 227, 199, 100, 29, 13, "SBTaskNull", "SBTaskNull-Hint"},
    {Kind::Label, "LabelTime", 48, 140, 60, 16, 13, nullptr, nullptr},
    {Kind::Spacer, "Bevel4", 0, 287, 334, 6, 0, nullptr, nullptr},
    {Kind::Label, "LabelTimeHeader", 8, 140, 37, 16, 13, "LabelTimeHeader", nullptr},
    {Kind::ComboBox, "ComboBoxTask", 5, 161, 322, 24, 13, nullptr, "ComboBoxTask-Hint"},
    {Kind::LinkLabel, "JvStaticText1", 0, 270, 334, 17, 0, nullptr, nullptr},
    {Kind::CheckBox, "CheckBoxTictac", 4, 4, 33, 17, 0, nullptr, "CheckBoxTictac-Hint"},
    {Kind::CheckBox, "CheckBInactive", 56, 245, 106, 16, 0, "CheckBInactive",
     "CheckBInactive-Hint"},
    {Kind::CheckBox, "CheckBNotification", 220, 245, 105, 16, 0, "CheckBNotification",
     "CheckBNotification-Hint"},
    {Kind::SpinEdit, "SpinEditInactive", 4, 243, 50, 20, 0, nullptr, "SpinEditInactive-Hint"},
    {Kind::SpinEdit, "SpinEditNotification", 167, 243, 50, 20, 0, nullptr,
     "SpinEditNotification-Hint"},
    {Kind::LinkLabel, "StaticTextLogFile", 160, 140, 163, 17, 0, "StaticTextLogFile", nullptr},
};
