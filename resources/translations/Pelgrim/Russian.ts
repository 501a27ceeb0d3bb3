<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BackupRestore</name>
    <message>
        <source>The folder %1 holds no backup of %2.</source>
        <translation>В папке %1 нет резервной копии %2.</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку пользователя %1.</translation>
    </message>
    <message>
        <source>The backup folder %1 lies in the user&apos;s folder or holds it.</source>
        <translation>Папка резервной копии %1 находится в папке пользователя или содержит её.</translation>
    </message>
    <message>
        <source>%1 could not be kept in %2; nothing was restored.</source>
        <translation>Не удалось сохранить %1 в %2; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>%1 could not be written; nothing was restored.</source>
        <translation>Не удалось записать %1; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>%1 could not be restored; the user&apos;s folder is as it was.</source>
        <translation>Не удалось восстановить %1; папка пользователя осталась прежней.</translation>
    </message>
    <message>
        <source>%1 could not be restored, and %2 could not be put back. The files it replaced are kept in %3.</source>
        <translation>Не удалось восстановить %1, и не удалось вернуть %2. Заменённые файлы сохранены в %3.</translation>
    </message>
</context>
<context>
    <name>RestoreArguments</name>
    <message>
        <source>The restore program needs the backup folder, the user&apos;s folder and the program name.</source>
        <translation>Программе восстановления нужны папка резервной копии, папка пользователя и имя программы.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>Папка резервной копии %1 не существует.</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is not an absolute path.</source>
        <translation>Папка пользователя %1 задана не абсолютным путём.</translation>
    </message>
    <message>
        <source>The program name %1 is not a plain name.</source>
        <translation>Имя программы %1 не является простым именем.</translation>
    </message>
</context>
<context>
    <name>RestoreFlow</name>
    <message>
        <source>Recovery</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>%1 did not end; the backup was not restored.</source>
        <translation>%1 не завершилась; резервная копия не восстановлена.</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Восстановление не удалось: %1</translation>
    </message>
    <message>
        <source>%1 could not be started again.</source>
        <translation>Не удалось снова запустить %1.</translation>
    </message>
    <message>
        <source>These entries are links and were left out: %1.</source>
        <translation>Эти элементы являются ссылками и пропущены: %1.</translation>
    </message>
    <message>
        <source>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</source>
        <translation>Пароли этих устройств не удалось прочитать из резервной копии, теперь они пусты; введите их снова в диспетчере устройств: %1.</translation>
    </message>
</context>
</TS>
