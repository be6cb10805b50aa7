/*
 * Per-user string settings kept in one QSettings object, each value stored under "section/key".
 */
#include "platform/ui/QtSettingsStore.h"

#include "platform/ui/QtText.h"

namespace quarnell {

namespace {
// QSettings reads "/" as a group separator, so section "Exam" with key "Font" is the entry Font in
// group Exam.
QString settingKey(std::string_view section, std::string_view key) {
    return toQString(section) + QLatin1Char('/') + toQString(key);
}
}  // namespace

QtSettingsStore::QtSettingsStore() : settings_(toQString(kOrganisation), toQString(kApplication)) {}

std::string QtSettingsStore::value(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    return toStdString(settings_.value(settingKey(section, key), toQString(fallback)).toString());
}

void QtSettingsStore::setValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    settings_.setValue(settingKey(section, key), toQString(value));
    // Each change is written out at once, not only when the object is destroyed.
    settings_.sync();
}

}  // namespace quarnell
