#include "SystemConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrlQuery>
#include <QVector>

#include <cstdio>
#include <memory>

namespace {

const char FileName[] = "/Vocalune/vocalune.conf";
const char DefaultFolder[] = "/etc/xdg";
// A few lines of settings: a much larger file is no such file, and reading
// it whole would hold up the start.
const qint64 MaxSize = 64 * 1024;
const int MaxClassLength = 16;

std::unique_ptr<SystemConfig> &current()
{
    static std::unique_ptr<SystemConfig> config;
    return config;
}

bool namesPassword(const QString &name)
{
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

// postgresql://user:secret@host or ?password=secret; an address too broken
// to parse counts when it looks like user:secret@.
bool holdsPassword(const QString &value)
{
    const QUrl url(value);
    if (!url.isValid())
        return value.contains(QRegularExpression(QStringLiteral("://[^@]*:[^@]*@")));
    const auto items = QUrlQuery(url).queryItems();
    for (const auto &item : items) {
        if (namesPassword(item.first))
            return true;
    }
    return !url.password().isEmpty();
}

QString withoutPassword(const QString &value)
{
    QUrl url(value);
    url.setPassword(QString());
    QUrlQuery query(url);
    const auto items = query.queryItems();
    for (const auto &item : items) {
        if (namesPassword(item.first))
            query.removeAllQueryItems(item.first);
    }
    url.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
    return url.toString();
}

// Each line blank, a comment, a [group] or a key=value. QSettings alone
// would call a file with "#" comments malformed, as administrators write them.
bool wellFormed(const QByteArray &text)
{
    // A UTF-8 byte order mark, as some Windows editors write, is no line of its own.
    const QList<QByteArray> lines = (text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text).split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#') && !trimmed.startsWith(';') && !trimmed.contains('=')
            && !(trimmed.startsWith('[') && trimmed.endsWith(']')))
            return false;
    }
    return true;
}

// Takes value (the file's spelling, in any case) when it is one of choices.
QString oneOf(const QString &value, const QStringList &choices, QString &into)
{
    const QString lower = value.toLower();
    if (!choices.contains(lower))
        return QStringLiteral("not %1 or %2")
            .arg(choices.mid(0, choices.size() - 1).join(QLatin1String(", ")), choices.constLast());
    into = lower;
    return QString();
}

} // namespace

const SystemConfig &SystemConfig::instance()
{
    if (!current())
        current() = std::make_unique<SystemConfig>(folders());
    return *current();
}

void SystemConfig::reload()
{
    current().reset();
}

QStringList SystemConfig::folders()
{
    // Relative folders are ignored, and none at all means the default.
    QStringList folders;
    const QStringList listed = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_DIRS")).split(':', Qt::SkipEmptyParts);
    for (const QString &folder : listed) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    return folders.isEmpty() ? QStringList{QLatin1String(DefaultFolder)} : folders;
}

SystemConfig::SystemConfig(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = QDir::cleanPath(folder + QLatin1String(FileName));
        if (QFileInfo::exists(path)) {
            m_path = path;
            read();
            return;
        }
    }
}

void SystemConfig::read()
{
    const QFileInfo info(m_path);
    QFile file(m_path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("vocalune: %1 cannot be read; ignoring it.").arg(m_path));
        return;
    }
    if (file.size() > MaxSize) {
        say(QStringLiteral("vocalune: %1 is too large; ignoring it.").arg(m_path));
        return;
    }
    if (!wellFormed(file.readAll())) {
        say(QStringLiteral("vocalune: %1 is not a valid INI file; ignoring it.").arg(m_path));
        return;
    }
    file.close();

    QSettings settings(m_path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QStringList keys = settings.allKeys();
    struct Entry
    {
        QString group;
        QString key;
        QString value;
    };
    QList<Entry> entries;
    bool password = false;
    for (const QString &path : keys) {
        const int slash = path.indexOf(QLatin1Char('/'));
        const QVariant value = settings.value(path);
        // An unquoted value with commas comes back as a list.
        const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                                  : value.toString();
        Entry entry{slash < 0 ? QStringLiteral("General") : path.left(slash), path.mid(slash + 1), text};
        password = password || namesPassword(entry.key) || holdsPassword(entry.value);
        entries.append(entry);
    }

    // Pupils can read what the program reads: a password in this file is one
    // they can read too.
    if (password && (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))) {
        say(QStringLiteral("vocalune: %1 holds a password and others can read it; ignoring it.").arg(m_path));
        return;
    }
    if (password)
        say(QStringLiteral("vocalune: %1 holds a password; ignoring the password.").arg(m_path));

    for (Entry &entry : entries) {
        // QSettings takes "#key=value" for a key; an administrator means it commented out.
        if (namesPassword(entry.key) || entry.key.startsWith(QLatin1Char('#')))
            continue;
        if (holdsPassword(entry.value)) {
            // Nothing of an address that cannot be parsed is kept or repeated.
            if (!QUrl(entry.value).isValid())
                continue;
            entry.value = withoutPassword(entry.value);
        }
        const QString reason = apply(entry.group, entry.key, entry.value);
        if (!reason.isEmpty())
            ignore(entry.group, entry.key, entry.value, reason);
    }
}

QString SystemConfig::apply(const QString &group, const QString &key, const QString &value)
{
    if (group == QLatin1String("Defaults")) {
        if (key == QLatin1String("dictionaries")) {
            QStringList names;
            const QStringList listed = value.split(QLatin1Char(','));
            for (const QString &name : listed) {
                if (!name.trimmed().isEmpty() && !names.contains(name.trimmed()))
                    names.append(name.trimmed());
            }
            if (names.isEmpty())
                return QStringLiteral("no dictionary named");
            m_dictionaries = names;
            return QString();
        }
        if (key == QLatin1String("mistakes"))
            return oneOf(value, {QStringLiteral("end-game"), QStringLiteral("try-again")}, m_mistakes);
        if (key == QLatin1String("words"))
            return oneOf(value, {QStringLiteral("any"), QStringLiteral("to-learn")}, m_words);
        if (key == QLatin1String("pictures")) {
            QString pictures;
            const QString reason = oneOf(value, {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("10")},
                                         pictures);
            m_pictures = reason.isEmpty() ? pictures.toInt() : m_pictures;
            return reason;
        }
    } else if (group == QLatin1String("Lock")) {
        bool *lock = key == QLatin1String("import") ? &m_importLocked
            : key == QLatin1String("players")       ? &m_playersLocked
            : key == QLatin1String("settings")      ? &m_settingsLocked
                                                    : nullptr;
        if (lock) {
            QString flag;
            const QString reason = oneOf(value, {QStringLiteral("true"), QStringLiteral("false")}, flag);
            *lock = reason.isEmpty() ? flag == QLatin1String("true") : *lock;
            return reason;
        }
    } else if (group == QLatin1String("Progress")) {
        if (key == QLatin1String("server")) {
            const QUrl url(value, QUrl::StrictMode);
            if (!url.isValid()
                || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
                return QStringLiteral("not a postgresql:// address");
            m_server = url;
            return QString();
        }
        if (key == QLatin1String("class")) {
            const QVector<uint> characters = value.toUcs4();
            bool good = !characters.isEmpty() && characters.size() <= MaxClassLength;
            for (uint c : characters)
                good = good && (QChar::isLetter(c) || QChar::isDigit(c) || c == ' ' || c == '-' || c == '_');
            if (!good)
                return QStringLiteral("not 1 to %1 letters, digits, spaces, - or _").arg(MaxClassLength);
            m_class = value;
            return QString();
        }
    }
    return QStringLiteral("unknown key");
}

void SystemConfig::ignore(const QString &group, const QString &key, const QString &value, const QString &reason) const
{
    const QString line = QStringLiteral("vocalune: %1: ignoring [%2] %3=%4: %5").arg(m_path, group, key, value, reason);
    if (!m_messages.contains(line))
        say(line);
}

void SystemConfig::say(const QString &line) const
{
    m_messages.append(line);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
