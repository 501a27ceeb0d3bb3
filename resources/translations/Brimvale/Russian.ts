<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CBackupThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
</context>
<context>
    <name>CBrimvale</name>
    <message>
        <source>Lunvik Update</source>
        <translation>Обновление Lunvik</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation>Подпись не прошла проверку</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The new application has been downloaded,Whether or not install it immediately?</source>
        <translation>Новая версия загружена. Установить её сейчас?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Backup old version</source>
        <translation>Резервная копия прежней версии</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Ошибка резервного копирования</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>Обновление остановлено</translation>
    </message>
    <message>
        <source>Whether %1 runs cannot be told: %2 cannot be read.</source>
        <translation>Нельзя узнать, запущена ли %1: не читается %2.</translation>
    </message>
    <message>
        <source>is runnig</source>
        <translation>запущена,</translation>
    </message>
    <message>
        <source>quit it please.</source>
        <translation>закройте её.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>The backup was stopped.</source>
        <translation>Резервное копирование остановлено.</translation>
    </message>
    <message>
        <source>The installer %1 could not be started.</source>
        <translation>Не удалось запустить установщик %1.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Ничего не установлено.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation> — обновление</translation>
    </message>
</context>
<context>
    <name>CDownloadThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Загрузка остановлена.</translation>
    </message>
    <message>
        <source>The download of %1 broke off.</source>
        <translation>Загрузка %1 прервалась.</translation>
    </message>
    <message>
        <source>The server answered with a range that was not asked for.</source>
        <translation>Сервер ответил не тем диапазоном, который был запрошен.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Сервер ответил: %1 %2.</translation>
    </message>
    <message>
        <source>The file on the server is larger than expected.</source>
        <translation>Файл на сервере больше ожидаемого.</translation>
    </message>
    <message>
        <source>The server sent more than it announced.</source>
        <translation>Сервер передал больше, чем объявил.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the file.</source>
        <translation>Сервер не сообщил размер файла.</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
</context>
<context>
    <name>InstallerSignature</name>
    <message>
        <source>The public key %1 of the installation cannot be read.</source>
        <translation>Не удаётся прочитать открытый ключ установки %1.</translation>
    </message>
    <message>
        <source>The public key %1 of the installation is not a valid key.</source>
        <translation>Открытый ключ установки %1 недействителен.</translation>
    </message>
    <message>
        <source>The signature of the installer is missing.</source>
        <translation>Нет подписи установщика.</translation>
    </message>
    <message>
        <source>The signature of the installer is not a signature.</source>
        <translation>Подпись установщика повреждена.</translation>
    </message>
    <message>
        <source>The downloaded installer cannot be read.</source>
        <translation>Не удаётся прочитать загруженный установщик.</translation>
    </message>
    <message>
        <source>The signature check could not be prepared.</source>
        <translation>Не удалось подготовить проверку подписи.</translation>
    </message>
    <message>
        <source>The signature check failed.</source>
        <translation>Подпись не прошла проверку.</translation>
    </message>
    <message>
        <source>The installer is not signed by the publisher of this program: its signature does not match.</source>
        <translation>Установщик не подписан издателем этой программы: подпись не совпадает.</translation>
    </message>
</context>
<context>
    <name>UpdateArguments</name>
    <message>
        <source>The updater needs four arguments: download address, updates folder, program name and program folder.</source>
        <translation>Программе обновления нужны четыре аргумента: адрес загрузки, папка обновлений, имя программы и папка программы.</translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; is not an HTTP address.</source>
        <translation>Адрес загрузки «%1» не является адресом HTTP.</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; is not an absolute path.</source>
        <translation>Папка обновлений «%1» задана не полным путём.</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; does not exist.</source>
        <translation>Папка обновлений «%1» не существует.</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; is not an absolute path.</source>
        <translation>Папка программы «%1» задана не полным путём.</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; does not exist.</source>
        <translation>Папка программы «%1» не существует.</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; is not a plain name.</source>
        <translation>Имя программы «%1» содержит недопустимые знаки.</translation>
    </message>
</context>
</TS>
