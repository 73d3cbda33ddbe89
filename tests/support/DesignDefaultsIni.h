#pragma once

// The settings file of the design defaults, as the program writes it when it is
// closed right after its very first start.
inline constexpr char DesignDefaultsIni[] = "[Form1]\r\n"
                                            "FormVersion=0\r\n"
                                            "ShowCmd=1\r\n"
                                            "CheckBInactive_Checked=FALSE\r\n"
                                            "CheckBoxTictac_Checked=TRUE\r\n"
                                            "ComboBoxTask_ItemIndex=0\r\n"
                                            "CheckBNotification_Checked=FALSE\r\n"
                                            "SpinEditInactive_Value=00000000000000F00540\r\n"
                                            "SpinEditNotification_Value=00000000000000B40640\r\n"
                                            "LangEn_Checked=TRUE\r\n"
                                            "LangRu_Checked=FALSE\r\n"
                                            "LangUk_Checked=FALSE\r\n"
                                            "\r\n"
                                            "[Form1\\ComboBoxTask_Items]\r\n"
                                            "Count=1\r\n"
                                            "Item0=My work\r\n"
                                            "\r\n";
