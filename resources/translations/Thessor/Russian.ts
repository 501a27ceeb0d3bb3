<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>Дата выпуска:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>Нижняя панель</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation>2014/12/20  12:00:00</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>Дважды щёлкните, чтобы посмотреть сообщения</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>Показать подсказку тревог</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Скрыть подсказку тревог</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>load picture failed</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Скрыть подсказку тревог</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Просмотр записей</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Настройки записи</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>Туры</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>Настройка устройств</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Настройки тревог</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Декодер</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>Пакетное обновление</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>План записи</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>Local Playback</source>
        <translation>Локальное воспроизведение</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>Воспроизведение с устройства</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>Имя вида</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>Не удалось сделать снимок!</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Тип потока:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>Устройство перезапущено</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>Ошибка перезапуска</translation>
    </message>
    <message>
        <source>Device limit of 1,000 reached</source>
        <translation>Достигнут предел в 1000 устройств</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>Вступит в силу после перезапуска устройства</translation>
    </message>
    <message>
        <source>The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.</source>
        <translation>Файл %1 был повреждён. Он сохранён как %2, программа продолжает работу с новым пустым файлом.</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>Недопустимый параметр</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>Устройство не существует</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>Ошибка подключения к серверу!</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>Группа не существует</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>Пользователь не существует</translation>
    </message>
    <message>
        <source>Connect Device Failed</source>
        <translation>Не удалось подключиться к устройству</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>Имя устройства уже существует</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>IP-адрес устройства уже существует</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>Группа уже существует</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>Нет прав</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>Функция не поддерживается</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>Пользователь заблокирован</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>В чёрном списке</translation>
    </message>
    <message>
        <source>Damaged store</source>
        <translation>Хранилище повреждено</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>Устройство не существует</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Недопустимый формат</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>Не удалось обновить часть прошивки</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>Неподходящее оборудование</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>Неподходящий производитель</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>Несовместимая прошивка</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>Недопустимая версия</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>Недопустимый драйвер Wi-Fi</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>The fish-eye mode could not be read from the device; nothing was changed.</source>
        <translation>Не удалось прочитать режим «рыбий глаз» с устройства; ничего не изменено.</translation>
    </message>
    <message>
        <source>Log entries could not be written (%1); the log misses them.</source>
        <translation>Не удалось записать записи журнала (%1); в журнале их нет.</translation>
    </message>
    <message>
        <source>This group holds 512 devices, the most it can show. Make another group for more devices.</source>
        <translation>В этой группе 512 устройств — больше она показать не может. Создайте другую группу для остальных устройств.</translation>
    </message>
    <message>
        <source>The group is kept: a device in it could not be removed. Remove the group again later.</source>
        <translation>Группа сохранена: не удалось удалить одно из её устройств. Удалите группу позже ещё раз.</translation>
    </message>
    <message>
        <source>%1 into &quot;%2&quot;</source>
        <translation>%1 в «%2»</translation>
    </message>
    <message>
        <source>%1 devices of the device list are not listed: their rows break the rules of a device (IDs %2).</source>
        <translation>Устройств из списка не показано: %1 — их записи нарушают правила устройства (ID %2).</translation>
    </message>
    <message>
        <source>Devices that were in no group list (their group was removed, or held more than 512 devices) were moved: %1.</source>
        <translation>Устройства, не входившие ни в один список групп (их группа удалена или содержала более 512 устройств), перемещены: %1.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>These files were damaged: %1. Each is kept beside with &quot;damaged&quot; and the time in its name, and the program goes on with new, empty ones.</source>
        <translation>Эти файлы были повреждены: %1. Каждый сохранён рядом с «damaged» и временем в имени, программа продолжает работу с новыми пустыми файлами.</translation>
    </message>
    <message>
        <source>In %1 the stored passwords of %2 could not be read: they are left empty until entered again.</source>
        <translation>В %1 не удалось прочитать сохранённые пароли: %2. Они остаются пустыми, пока их не введут снова.</translation>
    </message>
    <message>
        <source>The file %1 holds no user, so nobody can log in. Without the file the program starts again with the built-in administrator.</source>
        <translation>Файл %1 не содержит ни одного пользователя, поэтому войти никто не может. Без этого файла программа снова запустится со встроенным администратором.</translation>
    </message>
    <message>
        <source>%1 devices of the device list break the rules of a device (IDs %2): edit or remove them in the Device Manager.</source>
        <translation>Устройств из списка с нарушением правил устройства: %1 (ID %2). Измените или удалите их в разделе «Устройства».</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>Основные функции</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>Управление настройками</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Расширения</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>Обновление</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Тип учётной записи:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет учётной записи?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>Ошибка проверки: пользователь не указан!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>The password is not remembered: it holds a tab, a line break or another control character.</source>
        <translation>Пароль не запомнен: он содержит табуляцию, перевод строки или другой управляющий символ.</translation>
    </message>
</context>
<context>
    <name>CLunvikMainWidget</name>
    <message>
        <source>No Power!</source>
        <translation>Нет прав!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation>Облачный ID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>Вышла новая версия программы, нажмите, чтобы загрузить</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Сменить оформление</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>Перетащите за пределы окна</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>Перезапустить программу сейчас?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Lunvik help document</source>
        <translation>Справка Lunvik</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Эта страница пока недоступна в этой версии.</translation>
    </message>
</context>
<context>
    <name>CStartupSplash</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>Выход из системы</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>Загрузка ЦП: </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>Общая загрузка ЦП: </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>Память: </translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CTrayMenu</name>
    <message>
        <source>Set</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Секунда</numerusform>
            <numerusform>Секунды</numerusform>
            <numerusform>Секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>Выберите способ добавления устройств.</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>Добавить устройства автоматически</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>Добавить устройства вручную</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>Подождите, программа добавляет устройства поблизости</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>Эта операция может изменить IP-адрес устройства. Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Очистить текст</translation>
    </message>
</context>
<context>
    <name>GroupNameText</name>
    <message>
        <source>Default Group</source>
        <translation>Группа по умолчанию</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>Password can&apos;t contain a tab, a line break or another control character!</source>
        <translation>Пароль не может содержать табуляцию, перевод строки или другой управляющий символ!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Thessor</name>
    <message>
        <source>is running</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>Lunvik-Thessor</source>
        <translation>Lunvik-Thessor</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Login Success</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>No Power</source>
        <translation>Нет прав</translation>
    </message>
    <message>
        <source>Auto Run with Window Start</source>
        <translation>Запускать вместе с системой</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Switch account need to restart the software, do you want to restart?</source>
        <translation>Для смены учётной записи нужно перезапустить программу. Перезапустить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
