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
        <source>%1 could not be restored. The files it replaced are kept in %2.</source>
        <translation>Не удалось восстановить %1. Заменённые файлы сохранены в %2.</translation>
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
</context>
</TS>
