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
    <message>
        <source>The backup&apos;s %1 is no plain file; nothing was restored.</source>
        <translation>%1 в резервной копии не является обычным файлом; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>device node</source>
        <translation>файл устройства</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is a link; nothing was restored.</source>
        <translation>Папка пользователя %1 является ссылкой; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>These files of the backup are missing or changed: %1; nothing was restored.</source>
        <translation>Эти файлы резервной копии отсутствуют или изменены: %1; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The backup&apos;s stamp is damaged; nothing was restored.</source>
        <translation>Метка резервной копии повреждена; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>A backup into %1 is under way; nothing was restored.</source>
        <translation>В %1 идёт резервное копирование; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>A backup into %1 was broken off and could not be finished (%2); nothing was restored.</source>
        <translation>Резервное копирование в %1 было прервано и не может быть завершено (%2); ничего не восстановлено.</translation>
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
    <message>
        <source>The backup folder</source>
        <translation>Папка резервной копии</translation>
    </message>
    <message>
        <source>The user&apos;s folder</source>
        <translation>Папка пользователя</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>%1 has a name that is not valid UTF-8 and cannot be opened: %2. Give it a name of UTF-8 characters and try again.</source>
        <translation>%1: имя не является допустимым UTF-8, открыть нельзя: %2. Дайте имя из символов UTF-8 и повторите попытку.</translation>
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
        <source>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</source>
        <translation>Пароли этих устройств не удалось прочитать из резервной копии, теперь они пусты; введите их снова в диспетчере устройств: %1.</translation>
    </message>
    <message>
        <source>These entries are no plain files and were left out: %1.</source>
        <translation>Эти элементы не являются обычными файлами и пропущены: %1.</translation>
    </message>
    <message>
        <source>These links in the user&apos;s folder were replaced by the backup&apos;s files and not kept: %1.</source>
        <translation>Эти ссылки в папке пользователя заменены файлами резервной копии и не сохранены: %1.</translation>
    </message>
</context>
</TS>
