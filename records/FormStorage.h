#pragma once

class SettingsFile;
class StoredControls;

// Binds the settings file's memory copy to the window: applies the stored
// values to the controls and stores the controls into the copy, under the
// section "Form1", with the task list in "Form1\ComboBoxTask_Items".
class FormStorage
{
public:
    explicit FormStorage(SettingsFile &file) : m_file(file) {}

    // While active, every showing of the window applies the stored values, and
    // closing or destroying it stores them.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // Applies the window state and the ten stored properties in their order,
    // then raises the restore event. A FormVersion below 0 applies nothing; a
    // FormVersion or ShowCmd that is no whole number is reported and applies
    // nothing either.
    void applySettings(StoredControls &controls);

    // Stores FormVersion, ShowCmd and the ten properties into the memory copy;
    // nothing while the file is read-only.
    void storeSettings(const StoredControls &controls);

    // Whether storeSettings ran since the last applySettings (the destroy rule).
    bool storedSinceApply() const { return m_storedSinceApply; }

private:
    SettingsFile &m_file;
    bool m_active = true;
    bool m_storedSinceApply = false;
};
