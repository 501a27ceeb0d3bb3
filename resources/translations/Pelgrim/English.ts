<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BackupRestore</name>
    <message>
        <source>The folder %1 holds no backup of %2.</source>
        <translation>The folder %1 holds no backup of %2.</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 cannot be made.</source>
        <translation>The user&apos;s folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>The backup folder %1 lies in the user&apos;s folder or holds it.</source>
        <translation>The backup folder %1 lies in the user&apos;s folder or holds it.</translation>
    </message>
    <message>
        <source>%1 could not be kept in %2; nothing was restored.</source>
        <translation>%1 could not be kept in %2; nothing was restored.</translation>
    </message>
    <message>
        <source>%1 could not be written; nothing was restored.</source>
        <translation>%1 could not be written; nothing was restored.</translation>
    </message>
    <message>
        <source>%1 could not be restored; the user&apos;s folder is as it was.</source>
        <translation>%1 could not be restored; the user&apos;s folder is as it was.</translation>
    </message>
    <message>
        <source>%1 could not be restored, and %2 could not be put back. The files it replaced are kept in %3.</source>
        <translation>%1 could not be restored, and %2 could not be put back. The files it replaced are kept in %3.</translation>
    </message>
    <message>
        <source>The backup&apos;s %1 is no plain file; nothing was restored.</source>
        <translation>The backup&apos;s %1 is no plain file; nothing was restored.</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>device node</source>
        <translation>device node</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is a link; nothing was restored.</source>
        <translation>The user&apos;s folder %1 is a link; nothing was restored.</translation>
    </message>
    <message>
        <source>These files of the backup are missing or changed: %1; nothing was restored.</source>
        <translation>These files of the backup are missing or changed: %1; nothing was restored.</translation>
    </message>
    <message>
        <source>The backup&apos;s stamp is damaged; nothing was restored.</source>
        <translation>The backup&apos;s stamp is damaged; nothing was restored.</translation>
    </message>
    <message>
        <source>A backup into %1 is under way; nothing was restored.</source>
        <translation>A backup into %1 is under way; nothing was restored.</translation>
    </message>
    <message>
        <source>A backup into %1 was broken off and could not be finished (%2); nothing was restored.</source>
        <translation>A backup into %1 was broken off and could not be finished (%2); nothing was restored.</translation>
    </message>
</context>
<context>
    <name>RestoreArguments</name>
    <message>
        <source>The restore program needs the backup folder, the user&apos;s folder and the program name.</source>
        <translation>The restore program needs the backup folder, the user&apos;s folder and the program name.</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>The backup folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is not an absolute path.</source>
        <translation>The user&apos;s folder %1 is not an absolute path.</translation>
    </message>
    <message>
        <source>The program name %1 is not a plain name.</source>
        <translation>The program name %1 is not a plain name.</translation>
    </message>
    <message>
        <source>The backup folder</source>
        <translation>The backup folder</translation>
    </message>
    <message>
        <source>The user&apos;s folder</source>
        <translation>The user&apos;s folder</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>The program</translation>
    </message>
    <message>
        <source>%1 has a name that is not valid UTF-8 and cannot be opened: %2. Give it a name of UTF-8 characters and try again.</source>
        <translation>%1 has a name that is not valid UTF-8 and cannot be opened: %2. Give it a name of UTF-8 characters and try again.</translation>
    </message>
</context>
<context>
    <name>RestoreFlow</name>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>%1 did not end; the backup was not restored.</source>
        <translation>%1 did not end; the backup was not restored.</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Recovery failed: %1</translation>
    </message>
    <message>
        <source>%1 could not be started again.</source>
        <translation>%1 could not be started again.</translation>
    </message>
    <message>
        <source>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</source>
        <translation>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</translation>
    </message>
    <message>
        <source>These entries are no plain files and were left out: %1.</source>
        <translation>These entries are no plain files and were left out: %1.</translation>
    </message>
    <message>
        <source>These links in the user&apos;s folder were replaced by the backup&apos;s files and not kept: %1.</source>
        <translation>These links in the user&apos;s folder were replaced by the backup&apos;s files and not kept: %1.</translation>
    </message>
</context>
</TS>
