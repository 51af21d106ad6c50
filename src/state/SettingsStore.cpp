/*
 * Keeps the settings in memory as one JSON object and rewrites the whole file when a value
 * changes. The constructor loads the file once, and reads are then answered from memory. Two flags
 * steer the writes: damaged_ protects a file that could not be read, and unwritten_ remembers that
 * memory is ahead of the disk.
 */
#include "state/SettingsStore.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace brivane {

SettingsStore::SettingsStore(QString directory) : directory_(std::move(directory)) {
    Load();
}

QString SettingsStore::FilePath() const {
    return QDir(directory_).filePath(QString::fromLatin1(FileName));
}

void SettingsStore::Load() {
    QFile file(FilePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        _::Log(QStringLiteral("Brivane: settings unreadable, using defaults: ") + file.errorString());
        damaged_ = true;
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        _::Log(QStringLiteral("Brivane: settings damaged, using defaults: ") +
               (error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object")));
        damaged_ = true;
        return;
    }
    values_ = doc.object();
}

QJsonValue SettingsStore::Value(const QString& tag) const {
    return values_.value(tag);
}

void SettingsStore::Save(const QString& tag, const QJsonValue& value) {
    // Each write waits for the disk; a value the file already holds is not worth one.
    if (!damaged_ && !unwritten_ && values_.contains(tag) && values_.value(tag) == value)
        return;
    values_.insert(tag, value);
    // The damaged file must leave its name before Write, because the commit would replace it.
    if (damaged_)
        MoveDamagedAside();
    if (Write())
        damaged_ = false;
}

void SettingsStore::SaveDefault(const QString& tag, const QJsonValue& value) {
    // Unlike Save, this does not ask about damaged_: a damaged file gets no defaults written, so
    // an equal value needs nothing more.
    if (!unwritten_ && values_.contains(tag) && values_.value(tag) == value)
        return;
    values_.insert(tag, value);
    if (!damaged_)
        Write();
}

void SettingsStore::MoveDamagedAside() {
    const QString aside = FilePath() + QStringLiteral(".bad");
    // QFile::rename refuses to overwrite, so an older ".bad" file has to go first.
    QFile::remove(aside);
    if (!QFile::rename(FilePath(), aside))
        _::Log(QStringLiteral("Brivane: could not keep the damaged settings as ") + aside);
}

bool SettingsStore::Write() {
    // After a failure the flag disables the equal-value shortcut, so saving the same value again
    // retries the write.
    unwritten_ = !WriteFile();
    return !unwritten_;
}

bool SettingsStore::WriteFile() {
    if (!QDir().mkpath(directory_)) {
        _::Log(QStringLiteral("Brivane: settings folder cannot be created: ") + directory_);
        return false;
    }
    QSaveFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        _::Log(QStringLiteral("Brivane: settings not saved: ") + file.errorString());
        return false;
    }
    // The result is not checked here because QSaveFile remembers a write error and makes commit
    // fail.
    file.write(QJsonDocument(values_).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        _::Log(QStringLiteral("Brivane: settings not saved: ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace brivane
