<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AlarmLinkage</name>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>Патруль</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>Задержка тревожного выхода должна быть больше 10!</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>Задержка тревожного выхода должна быть меньше 3000!</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>Задержка записи должна быть больше 10!</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>Задержка записи должна быть меньше 300!</translation>
    </message>
</context>
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>FaceTip</source>
        <translation>Лицо</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>Подсказка лица</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>Тревога IO</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Закрытие</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потеря</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>Видеоанализ</translation>
    </message>
</context>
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
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>Введите имя группы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Сохранить и продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>Группа с таким именем уже существует!</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>Успешно добавлено!</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Максимальное число символов:</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>Введите имя группы!</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>Имя группы не может содержать одинарные кавычки!</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>Добавить вид</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>Введите имя вида</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>Введите имя вида!</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>Имя вида</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Максимальное число символов:</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>Имя вида не может содержать одинарные кавычки!</translation>
    </message>
</context>
<context>
    <name>CAddedDeviceWatch</name>
    <message>
        <source>Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.</source>
        <translation>По адресу %1 никто не отвечает: устройство %2 недоступно. Проверьте адрес, порт и что устройство включено.</translation>
    </message>
    <message>
        <source>%1 at %2 cannot be connected: %3</source>
        <translation>Не удалось подключиться к %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>CAiFaceRightInfoWidget</name>
    <message>
        <source>Female</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужчина</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>Общие настройки</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Закрытие камеры</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>Тревога IO</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>Видеоанализ</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Ошибка диска</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>При тревоге начинать запись</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>Предзапись:</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>Адрес тревог:</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>ID тревоги:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Выбор звукового файла</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Звуковой файл</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунды</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>Не обработано</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>Число записей</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>Настройка тревожного входа</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Тип тревоги</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>MMS</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Нормально замкнут</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Нормально разомкнут</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Локальная тревога</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>Тревога IPC</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkChannelSetWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>Номера видео</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>Номер видео:</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>Номер видео тревоги:</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>План связи тревог</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>Звук тревоги</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Путь к звуку</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>Автонаблюдение</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>Время игнорирования</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>Порт тревог</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Видеоканал</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Выбор звукового файла</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Звуковой файл</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>Настройка тревожного выхода</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>Режим тревоги</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>CAlarmPeriod</source>
        <translation>Период тревоги</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>День</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Все дни</translation>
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
        <source>begin time bigger than the end time</source>
        <translation>Время начала больше времени окончания</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>Закрытие камеры:</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>Файл закрытия камеры</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>Детекция движения:</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>Файл детекции движения</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>Потеря видео:</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>Файл потери видео</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>Диск заполнен:</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>Файл заполнения диска</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>Ошибка диска:</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>Файл ошибки диска</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Внешняя:</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>Файл внешней тревоги</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>Тип связанного видео:</translation>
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
        <source>Open Video</source>
        <translation>Открыть видео</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Выбор области</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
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
        <source>UnSelect</source>
        <translation>Не выбрано</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>Резервная копия базы</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>Путь резервной копии:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>Путь восстановления:</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Резервная копия записей</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>Файл записи H264:</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>Путь сохранения AVI:</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>Преобразовать H264 в AVI</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>Путь не может содержать одинарные кавычки!</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>Найти файл</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>Файл записи H264</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>Выберите путь к файлу</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>Резервная копия создана</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>Для восстановления данных нужно перезапустить программу. Перезапустить сейчас?</translation>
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
        <source>The recovery program could not be started</source>
        <translation>Не удалось запустить программу восстановления</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>Выберите файл записи в формате H264</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>Convert succeed</source>
        <translation>Преобразование выполнено</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>The backup folder must not be the user&apos;s data folder or lie inside it</source>
        <translation>Папка резервной копии не может быть папкой данных пользователя или находиться внутри неё</translation>
    </message>
    <message>
        <source>The backup folder must not be the program&apos;s folder or lie inside it</source>
        <translation>Папка резервной копии не может быть папкой программы или находиться внутри неё</translation>
    </message>
    <message>
        <source>The folder already holds a backup. Do you want to replace it?</source>
        <translation>В папке уже есть резервная копия. Заменить её?</translation>
    </message>
    <message>
        <source>Backup data succeed; these entries are no plain files and were left out: %1</source>
        <translation>Резервная копия создана; эти элементы не являются обычными файлами и пропущены: %1</translation>
    </message>
    <message>
        <source>Backup data failed at %1; the backup folder holds what it held before</source>
        <translation>Ошибка резервного копирования на %1; папка резервной копии осталась как была</translation>
    </message>
    <message>
        <source>Another backup into this folder is under way; start this one when it has ended</source>
        <translation>В эту папку уже идёт другое резервное копирование; начните это, когда оно закончится</translation>
    </message>
    <message>
        <source>Backup data failed: a backup broken off earlier could not be finished at %1</source>
        <translation>Ошибка резервного копирования: прерванное ранее копирование не удалось завершить на %1</translation>
    </message>
    <message>
        <source>Backup data failed at %1: the disk is full; the backup folder holds what it held before</source>
        <translation>Ошибка резервного копирования на %1: диск заполнен; папка резервной копии осталась как была</translation>
    </message>
    <message>
        <source>; the folder&apos;s disk holds no private modes, so other accounts may read the backup</source>
        <translation>; диск папки не поддерживает закрытые права доступа, другие учётные записи могут прочитать резервную копию</translation>
    </message>
    <message>
        <source>; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves there</source>
        <translation>; другие учётные записи могут писать в папку (у неё нет бита sticky) и перемещать то, что оставляет в ней копирование</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>RemoteC</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ Температура</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ Освещённость</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSetWidget</name>
    <message>
        <source>Control bus</source>
        <translation>Шина управления</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>Уровень мощности:</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>Состояние питания:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>Регулировка мощности:</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>Время включения:</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>Время выключения:</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>Контроль температуры:</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>Состояние работы:</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>Канал неисправен</translation>
    </message>
    <message>
        <source>channelNormal</source>
        <translation>Канал в норме</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Лк</translation>
    </message>
    <message>
        <source>illumination control</source>
        <translation>Управление освещённостью</translation>
    </message>
    <message>
        <source>temp control</source>
        <translation>Контроль температуры</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>CBallastSetWidget</name>
    <message>
        <source>Brilvo Lighting control system</source>
        <translation>Система управления освещением Brilvo</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>Температура 1:</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>Температура 2:</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>Влажность:</translation>
    </message>
    <message>
        <source>Illumination1:</source>
        <translation>Освещённость 1:</translation>
    </message>
    <message>
        <source>Illumination2:</source>
        <translation>Освещённость 2:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>Ошибка получения</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Лк</translation>
    </message>
    <message>
        <source>485Normal</source>
        <translation>485 в норме</translation>
    </message>
    <message>
        <source>485Abnormal</source>
        <translation>485 неисправен</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>Внимание: во время обновления не изменяйте, не удаляйте и не перезапускайте устройство!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Файл обновления</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>Выбрать все IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>Выбрать все DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>Выбрать все NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>(По умолчанию выбраны устройства в сети)</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>Слишком длинный путь к файлу обновления!</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>Выберите файл обновления</translation>
    </message>
    <message>
        <source>The selected devices are offline</source>
        <translation>Выбранные устройства не в сети</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <source>Upgrade %1 device(s) with this file?</source>
        <translation>Обновить устройств этим файлом: %1?</translation>
    </message>
    <message>
        <source>%1 offline device(s) will be skipped.</source>
        <translation>Будет пропущено устройств не в сети: %1.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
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
        <source>Upgrade Failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>Начать обновление</translation>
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
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>Check Frequency</source>
        <translation>Частота проверки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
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
    <name>CCameraParamConfig</name>
    <message>
        <source>StarlightInfrared</source>
        <translation>Звёздный свет + ИК</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>Полноцветный (белый свет)</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>Чёрно-белый</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Умная тревога</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>Умная подсветка</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>Умный ИК</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>Режим день/ночь</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>Настройка день/ночь</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>Порог день/ночь</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Режим сцены</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>В помещении</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>На улице</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>Профиль видео</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>Стиль 1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>Стиль 2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>Стиль 3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>Медленный затвор</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильный</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>Шумоподавление днём</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>Шумоподавление ночью</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>АРУ</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Верхний предел</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Широкий динамический диапазон</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>Опорная экспозиция</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR_CUT</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>Синхронное переключение</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>Автопереключение</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>Удаление тумана</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>Сцена «рыбий глаз»</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>Приложение «рыбий глаз»</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>(По умолчанию 50)</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>Чувствительность экспозиции</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Компенсация засветки</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркало</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>Антимерцание</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Автодиафрагма</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>Смена ИК</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>Ручное управление</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>Время экспозиции должно быть больше 0,1 мс и меньше 80 мс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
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
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>Сведения о снимке</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Канал:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>Ежедневное обслуживание</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Путь сохранения:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>CChannelModeConfig</source>
        <translation>Настройка режима каналов</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>Виртуальный канал</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>Сетевой канал</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>Макс. воспроизведение</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>Воспроизведение по умолчанию</translation>
    </message>
    <message>
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>AHDNH</source>
        <translation>AHDNH</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>Цвет видео</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>Get Config</source>
        <translation>Получить настройки</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>Это время должно быть больше 0 секунд</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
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
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Неисправности</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Закрытие камеры</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>Детекция потери видео</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>Автообслуживание</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Экспорт настроек</translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Третий</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Четвёртый</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>DST Setting</source>
        <translation>Настройка летнего времени</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Decoder</source>
        <translation>Декодер</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Новая схема</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>Имя схемы:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>Текущая схема не сохранена. Сохранить её?</translation>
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
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>Идентификатор устройства не существует! Удалите эту предустановку и добавьте устройство снова!</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>Не удалось получить настройки цифрового канала.</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>Ошибка настройки! Возможно, устройство не поддерживает такое разделение.</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>Не удалось задать канал, проверьте, что канал существует.</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>Это аналоговый канал.</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>не удалось задать канал</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>Устройство не в сети.</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>Цифровой канал нельзя задать.</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>Аналоговый канал</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>Не включено</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>Тур настроен</translation>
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
    <name>CDeviceConfigPanel</name>
    <message>
        <source>System Config</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>Параметры камеры</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>Настройка PTZ</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>Видеодетекция</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Умная тревога</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>Неисправности</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>Обработка неисправностей</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>Умные тревоги</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Цифровые каналы</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Режим каналов</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>Состояние каналов</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Настройки тревог</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>Хранение</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>Сервис</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>Слишком длинное имя канала</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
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
    <name>CDeviceEditDlg</name>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Тип входа:</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/домен:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>Облачный ID (серийный номер):</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>Адрес IPv6</translation>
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
        <source>Vendor:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Сохранить и продолжить</translation>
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
        <source>IP/Domain</source>
        <translation>IP/домен</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation>Marlo</translation>
    </message>
    <message>
        <source>HK</source>
        <translation>HK</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>iCatch</source>
        <translation>iCatch</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>Ошибка чтения сведений об устройстве!</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>Устройство уже существует!</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Максимальное число символов:</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation>Имя устройства не может содержать ?\/*&quot;&lt;&gt;|&apos;</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>Имя устройства пустое!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>Неверный формат серийного номера!</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>Введите UUID!</translation>
    </message>
    <message>
        <source>UID is too long!</source>
        <translation>Слишком длинный UID!</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>Введите адрес IPv6!</translation>
    </message>
    <message>
        <source>IPV6 address is too long!</source>
        <translation>Слишком длинный адрес IPv6!</translation>
    </message>
    <message>
        <source>Input IP or Domain!</source>
        <translation>Введите IP или домен!</translation>
    </message>
    <message>
        <source>IP or Domain is too long!</source>
        <translation>Слишком длинный IP или домен!</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>Порт должен быть числом от 1 до 65535!</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>Имя пользователя пустое!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>Слишком длинное имя пользователя!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Слишком длинный пароль!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation>Найдены устройства:</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>Показывать добавленные устройства</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>Поиск IPv4</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>Поиск IPv6</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>Обновить сигнал</translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation>Добавлены устройства:</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>Автоматически менять IP для входа на устройство</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>Добавить вручную</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>Состояние диска неизвестно</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>Состояние записи неизвестно</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Изменить IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>Устройство добавлено в моё облако</translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation>Выберите элемент слева!</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>Это устройство не поддерживает изменение IP!</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>Устройство, добавленное вручную, не поддерживает изменение IP!</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>Имя устройства пустое!</translation>
    </message>
    <message>
        <source>Device name Maximum character limit is 64</source>
        <translation>Имя устройства: не более 64 символов</translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation>Выберите элемент справа!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>Удалить эти устройства?</translation>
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
        <source>remove device failed, please try again</source>
        <translation>Не удалось удалить устройство, повторите попытку</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Всего места</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>Нет записи</translation>
    </message>
    <message>
        <source>Removing the device...</source>
        <translation>Удаление устройства...</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>Синхронизировать время всех устройств</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Доп. поток</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Перезапустить устройство</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>Синхронизировать время</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Разговор</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>Открыть все основным потоком</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>Открыть все доп. потоком</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>Закрыть все каналы</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Выберите каналы!</translation>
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
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>Синхронизация времени</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>Режим подключения</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>Список конфигураций</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>Имя конфигурации</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Удалённый канал</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночное</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Множественное</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунды</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>CDigitalChannelConfig</source>
        <translation>Настройка цифровых каналов</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>Доп. выкл.</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>Дата UTC</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>Время пояса</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Декодирование</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>Одно подключение</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>Несколько подключений</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>Время тура</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>Список сетевых конфигураций</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>Имя конфигурации</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>Удалённый канал</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>Приоритет реального времени</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>Приоритет плавности</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>CDigitalChannelStatusConfig</source>
        <translation>Состояние цифровых каналов</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>Макс. разрешение</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>Текущее разрешение</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>Превышено число подключений</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>Нет входа</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>Локальный IP запрещён</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>R/W Disk</source>
        <translation>Диск чтения/записи</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>Диск снимков</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>Диск только для чтения</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Резервный диск</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Общий объём</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>Начало записи</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>Конец записи</translation>
    </message>
    <message>
        <source>CDiskConfig</source>
        <translation>Настройка дисков</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>Выберите накопитель!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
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
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>Накопитель будет назначен рабочим диском для чтения и записи</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>Накопитель будет назначен диском снимков и будет хранить только снимки. Выполнить?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>Накопитель станет только для чтения, записи не будут перезаписываться. Выполнить?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>Накопитель будет назначен резервным диском и будет хранить только резервные записи. Выполнить?</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, Click No to Suspend</source>
        <translation>Все записи на накопителе будут удалены. Нажмите «Да», чтобы продолжить, или «Нет», чтобы отменить</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>Выполнить?</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>Диск только для чтения нельзя разбить на разделы</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>Чтение/запись</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Резервный</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>Разделы созданы, нужен перезапуск!</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>Форматирование завершено!</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>Нет прав</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>Не удалось сохранить настройки!</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>Раздел записей</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>Раздел снимков</translation>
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
        <source>Record partition size can not be less than 1G</source>
        <translation>Раздел записей не может быть меньше 1 ГБ</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>Раздел снимков не может быть меньше 1 ГБ</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>Нажмите ESC, чтобы выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>Нет прав!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>Диск ещё не задан. Перейти к настройке?</translation>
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
        <source>Close All Video</source>
        <translation>Закрыть всё видео</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>Закрыть видео</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>Время начала должно быть раньше времени окончания.</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>Открыть путь к файлу</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>Продолжить загрузку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>Войти в режим правки</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>Отменить правку</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>Не удалось сохранить файл карты!</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>Перетаскивать устройства можно только в режиме правки</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>Канал уже размещён!</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>Показывать видео при тревоге</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Карты</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>Не удалось сохранить файл карты!</translation>
    </message>
    <message>
        <source>The map file cannot be read!</source>
        <translation>Не удаётся прочитать файл карты!</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>Карта с таким именем уже существует!</translation>
    </message>
    <message>
        <source>FileName Error or File is Exist!</source>
        <translation>Ошибка в имени файла или файл уже существует!</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <source>The path of picture is empty!</source>
        <translation>Путь к изображению пустой!</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>Имя изображения пустое!</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>Worst</source>
        <translation>Наихудшее</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Плохое</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Очень хорошее</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation>Настройка кодирования</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>VBR</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Доп. поток</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>Кадр/с</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>Битрейт (Кбит/с)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>Интервал I-кадров</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>Видео/звук</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>Статическое кодирование</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>Умное кодирование</translation>
    </message>
    <message>
        <source>DIVX MPEG4</source>
        <translation>DIVX MPEG4</translation>
    </message>
    <message>
        <source>MS MPEG4</source>
        <translation>MS MPEG4</translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation>MPEG2</translation>
    </message>
    <message>
        <source>MPEG1</source>
        <translation>MPEG1</translation>
    </message>
    <message>
        <source>H.263</source>
        <translation>H.263</translation>
    </message>
    <message>
        <source>MJPG</source>
        <translation>MJPG</translation>
    </message>
    <message>
        <source>FCC MPEG4</source>
        <translation>FCC MPEG4</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>Накопитель отсутствует</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>Мало места на накопителе</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Сбой накопителя</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>Конфликт IP</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>CExceptionHandling</source>
        <translation>Обработка неисправностей</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>Нижний предел</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>Подсказка на экране</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>Запись в журнал</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>Область детекции</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>Область детекции лиц</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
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
    <message>
        <source>load picture failed</source>
        <translation>Не удалось загрузить изображение</translation>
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
    <name>CInputDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Новая схема</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation>Имя схемы не может быть пустым</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>Схема с таким именем уже существует</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>Детекция размытия</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>Детекция номеров</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Детекция лиц</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>Настройки автоуправления шлагбаумом получены</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>Не удалось получить настройки автоуправления шлагбаумом</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>Настройки автоуправления шлагбаумом сохранены</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>Не удалось сохранить настройки автоуправления шлагбаумом</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>Включить въезд</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>Включить выезд</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Black Or White List</source>
        <translation>Чёрный или белый список</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>Режим поиска</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Чёрный список</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>Номер не указан</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>White List</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Чёрный список</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>Экспорт шаблона белого списка</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>Экспорт шаблона чёрного списка</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>Выберите файл.</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>Выберите путь.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>Слишком длинный путь.</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>Шаблон экспортирован.</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>Не удалось экспортировать шаблон.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>Импорт </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Экспорт </translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation> — не поддерживается</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation> — ошибка</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>Область номеров и настройки</translation>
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
        <source>Province Name</source>
        <translation>Название региона</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Название города</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>Префикс номера</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Макс. ширина</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Мин. ширина</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>Ошибка макс. или мин. ширины.</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>Сведения о распознавании номеров</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>Настройки въезда и выезда получены</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>Не удалось получить настройки въезда и выезда</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>Настройки въезда и выезда сохранены</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>Не удалось сохранить настройки въезда и выезда</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>Режим камеры</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Въезд</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выезд</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>Настройки LED-табло получены</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>Не удалось получить настройки LED-табло</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>Настройки LED-табло сохранены</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>Не удалось сохранить настройки LED-табло</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>Время стоянки</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой текст</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>Показ на LED-табло</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Въезд</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Выезд</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Первая строка</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Вторая строка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>Свободно мест </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>Показ номера</translation>
    </message>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Добро пожаловать в Corvane</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>Оплатите </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation> юаней</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>Стоянка</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>Действует </translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>Настройки показа на LED-табло получены</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>Не удалось получить настройки показа на LED-табло</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>Настройки показа на LED-табло сохранены</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>Не удалось сохранить настройки показа на LED-табло</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>Тип показа</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Свободные места</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>Номер строки</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>мест</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>юаней</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation>Неизвестный номер</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>Синий номер</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>Чёрный номер</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>Жёлтый номер</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>Жёлтый двухрядный номер</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>Полицейский номер</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>Номер вооружённой полиции</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>Индивидуальный номер</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>Военный номер</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>Военный двухрядный номер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>Toyota</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>Volkswagen</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>Peugeot</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>Hyundai</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>Buick</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>Audi</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>Kia</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>Ford</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>Mercedes-Benz</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>BMW</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>Suzuki</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>Citroën</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>Nissan</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>Mitsubishi</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>Lexus</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>Chevrolet</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>Volvo</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>BYD</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>Chery</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Легковой</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>Микроавтобус</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>Область номеров и настройки</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>Название региона</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Название города</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>Префикс номера</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>Тип номера</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>Марка автомобиля</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>Размер автомобиля</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>Цвет автомобиля</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Макс. ширина</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Мин. ширина</translation>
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
        <source>Get Area Set Config Failed</source>
        <translation>Не удалось получить настройки области</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>Настройки области получены</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>Не удалось сохранить настройки области</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>Настройки области сохранены</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>Ошибка макс. или мин. ширины.</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>Unkown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Режим подсветки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Автонастройка</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>Режим распознавания</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>Индукционная петля</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>Открыть шлагбаум</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>Задать область</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>Настройки распознавания номеров</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>Показ на LED-табло</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Свободные места</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Первая строка</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Вторая строка</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>мест</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Set Light Control Config Failed</source>
        <translation>Не удалось сохранить настройки подсветки</translation>
    </message>
    <message>
        <source>Get Light Control Config Failed</source>
        <translation>Не удалось получить настройки подсветки</translation>
    </message>
    <message>
        <source>Set Recognize Mode Config Failed</source>
        <translation>Не удалось сохранить режим распознавания</translation>
    </message>
    <message>
        <source>Get Recognize Mode Config Failed</source>
        <translation>Не удалось получить режим распознавания</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>Настройки показа на LED-табло сохранены</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>Не удалось сохранить настройки показа на LED-табло</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>Шлагбаум открыт</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>Не удалось открыть шлагбаум</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>юаней</translation>
    </message>
    <message>
        <source>This client does not reach the camera&apos;s fill light, recognition mode, gate and LED screen: these controls change nothing on the camera. Set Area works.</source>
        <translation>Этот клиент не достаёт до подсветки, режима распознавания, шлагбаума и светодиодного табло камеры: эти элементы ничего не меняют в камере. «Задать область» работает.</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>Настройка освещения</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Цельсий</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Фаренгейт</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>Системное время:</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>Режим температуры:</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>Кан.</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>Отображаемое имя:</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>Освещённость (несколько)</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>Режим работы    :</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>Уровень мощности:</translation>
    </message>
    <message>
        <source> % ；</source>
        <translation> % ;</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Boot time：</source>
        <translation>Время включения:</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>Температура  защиты:</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>Освещённость  :</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>Время выключения:</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>Режим  защиты по температуре:</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>Режим освещённости:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>Канал не привязан</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>Видео</translation>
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
        <source>Alarm Link Config</source>
        <translation>Настройка связи тревог</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>Время показа:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(секунд)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>Канал уже привязан!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>Наибольшее число окон:</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Привяжите хотя бы одну камеру!</translation>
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
    <name>CLogInfoClient</name>
    <message>
        <source>BeginTime:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>Время начала больше времени окончания</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>Нет записей</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Начать просмотр</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Начать воспроизведение</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>Загрузить запись</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>Начать разговор</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>Остановить разговор</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>Изменить цвет видео</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Сохранить вид</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>Удалить вид</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>Открыть вид</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>Сохранить узел тура</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>Удалить узел тура</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>Запустить тур</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>Begin Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Время окончания:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>Время начала больше времени окончания</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>Нет устройств!</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>Нет записей</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Время изменено</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Изменение времени</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>Восстановление времени</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистка журнала</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Установка времени</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT-сервер</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>Сохранение состояния системы</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>Настройка диска</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>Очистка диска</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>Диск переполнен</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>Диск заменён</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Ошибка диска</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ручная запись</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>Запись по расписанию</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>Запись выключена</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Добавление пользователя</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменение пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удаление пользователя</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удаление группы</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменение группы</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>Ошибка доступа к файлу</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>Доступ к файлам</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Локальная тревога</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>Сетевая тревога</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>Ручная тревога</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>Детекция потери</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Закрытие камеры</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>Разделение видео</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Сбой накопителя</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>Мало места на накопителе</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>Обрыв сети</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>Накопитель отсутствует</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>Конфликт IP</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>Начало события</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>Конец события</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>Фиксация события</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>Окно видео</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Цвет видео</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>Данные OSD</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>Очистка диска</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>Конфликт сетевого IP</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Проверка времени</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Ошибка сервера</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>Управление системой</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>Операции с настройками</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>Управление хранением</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>Тревожные события</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>Операции записи</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>Доступ к файлам</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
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
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>Режим чёрного и белого списков получен</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>Не удалось получить режим чёрного и белого списков</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>Режим чёрного и белого списков сохранён</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Чёрный список</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>Работа без связи</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>Работать всегда</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Точное совпадение</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>Без китайских символов</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>Похожие символы</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>Обычные символы</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>Допуск ошибок</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>Настройки номеров</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>Въезд и выезд</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>Автошлагбаум</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>Настройки LED-табло</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>Чёрный и белый списки</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Импорт и экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This client does not reach these settings of the camera: the tabs read nothing from it and save nothing to it.</source>
        <translation>Этот клиент не достаёт до этих настроек камеры: вкладки ничего из неё не читают и ничего в неё не сохраняют.</translation>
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
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>Не удалось загрузить изображение из %1!</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/порт</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>Состояние обработки</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Тип тревоги</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Имя плана</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>Описание плана</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>Ход обновления</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation>Облачный ID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation>Marlo</translation>
    </message>
    <message>
        <source>Talmora</source>
        <translation>Talmora</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>Внешняя</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>Видеоанализ</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>Закрытие камеры</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Ошибка диска</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Тревога %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Happen</source>
        <translation>Возникла</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>Возникла </translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>Не обработана</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Обработана</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>Изменить IP устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>Получать адрес автоматически</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>В локальной сети нет сведений</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>Не удалось получить IP!</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>IP получен!</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>Измените IP вручную!</translation>
    </message>
    <message>
        <source>User name or password is too long!</source>
        <translation>Слишком длинное имя пользователя или пароль!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>Не удалось изменить IP устройства! Устройство не существует!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>IP устройства изменён!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!User name or Password error!</source>
        <translation>Не удалось изменить IP устройства! Неверное имя пользователя или пароль!</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Неверный IP-адрес!</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>Не удалось задать маску подсети</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>Не удалось задать шлюз</translation>
    </message>
</context>
<context>
    <name>CModifyIPWidget</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>UserName</source>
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
        <source>Success!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>Порт должен быть числом от 1 до 65535!</translation>
    </message>
</context>
<context>
    <name>CMonitorToolBar</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation>Режим «рыбий глаз»</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>Пропорции видео</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Цвет видео</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Plate Camera</source>
        <translation>Камера распознавания номеров</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>Номер дозвона</translation>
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
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>Отправка тревог</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>Отправка журнала</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Notes:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>1. To add the domain name</source>
        <translation>1. Чтобы добавить доменное имя</translation>
    </message>
    <message>
        <source>   - Check Enable</source>
        <translation>   - Отметьте «Включить»</translation>
    </message>
    <message>
        <source>   - Input the domain name and press Apply button at first,then </source>
        <translation>   - Введите доменное имя, нажмите «Применить», затем </translation>
    </message>
    <message>
        <source>     press OK button</source>
        <translation>     нажмите «ОК»</translation>
    </message>
    <message>
        <source>2. To remove the domain name </source>
        <translation>2. Чтобы удалить доменное имя </translation>
    </message>
    <message>
        <source>   - Uncheck the Enable and press Apply button at first,then press </source>
        <translation>   - Снимите «Включить», нажмите «Применить», затем нажмите </translation>
    </message>
    <message>
        <source>     OK button</source>
        <translation>     «ОК»</translation>
    </message>
    <message>
        <source>3. Domain name field accepts only alpha numeric characters(a-z,0-9)</source>
        <translation>3. В доменном имени допустимы только буквы и цифры (a-z, 0-9)</translation>
    </message>
    <message>
        <source>   are valid</source>
        <translation>   </translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>Тип DDNS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>Состояние DDNS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (%1)</source>
        <translation>Не удалось создать доменное имя, повторите позже или обратитесь в поддержку (%1)</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>Доменное имя удалено (601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>Запись не найдена (701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>Слишком частые запросы, блокировка на 30 секунд (803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>Введите допустимое доменное имя (901)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Talmora DDNS �C Free (903)</source>
        <translation>Это устройство не может работать с бесплатным Talmora DDNS (903)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>Доменное имя уже занято, выберите другое (907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>Доменное имя обновлено (908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>Доменное имя заменено (909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>Доменное имя создано (910)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>Сервер временно недоступен, повторите позже или обратитесь в поддержку (912)</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Get DDNS status failed.</source>
        <translation>Не удалось получить состояние DDNS.</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Пульс</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>Сервер требует защищённое соединение</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>Проверка не удалась!</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>Проверка выполнена!</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>Не удалось подключиться к серверу!</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Анонимно</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>Макс. размер файла</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Удалённый путь</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>Тип ограничения</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>Чёрный список</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>Выберите элемент!</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>Это IP самого устройства!</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>IP уже есть в чёрном списке!</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>IP уже есть в белом списке!</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>LinkAddress</source>
        <translation>Адрес канала</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>Адрес IPv6</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>Недопустимый IPv6</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>Недопустимый шлюз</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>Ошибка задания префикса</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>Протокол передачи</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>Оператор сети</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>ID домена</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>Сетевые службы</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>Режим медиа</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>ISP_AUTO</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>ISP_TELCOM</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>ISP_UNIONCOM</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>ISP_CNC</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>ISP_MOBILE</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>ISP_USER</translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>GMT+00:00</source>
        <translation>GMT+00:00</translation>
    </message>
    <message>
        <source>GMT+01:00</source>
        <translation>GMT+01:00</translation>
    </message>
    <message>
        <source>GMT+02:00</source>
        <translation>GMT+02:00</translation>
    </message>
    <message>
        <source>GMT+03:00</source>
        <translation>GMT+03:00</translation>
    </message>
    <message>
        <source>GMT+03:30</source>
        <translation>GMT+03:30</translation>
    </message>
    <message>
        <source>GMT+04:00</source>
        <translation>GMT+04:00</translation>
    </message>
    <message>
        <source>GMT+04:30</source>
        <translation>GMT+04:30</translation>
    </message>
    <message>
        <source>GMT+05:00</source>
        <translation>GMT+05:00</translation>
    </message>
    <message>
        <source>GMT+05:30</source>
        <translation>GMT+05:30</translation>
    </message>
    <message>
        <source>GMT+05:45</source>
        <translation>GMT+05:45</translation>
    </message>
    <message>
        <source>GMT+06:00</source>
        <translation>GMT+06:00</translation>
    </message>
    <message>
        <source>GMT+06:30</source>
        <translation>GMT+06:30</translation>
    </message>
    <message>
        <source>GMT+07:00</source>
        <translation>GMT+07:00</translation>
    </message>
    <message>
        <source>GMT+08:00</source>
        <translation>GMT+08:00</translation>
    </message>
    <message>
        <source>GMT+09:00</source>
        <translation>GMT+09:00</translation>
    </message>
    <message>
        <source>GMT+09:30</source>
        <translation>GMT+09:30</translation>
    </message>
    <message>
        <source>GMT+10:00</source>
        <translation>GMT+10:00</translation>
    </message>
    <message>
        <source>GMT+11:00</source>
        <translation>GMT+11:00</translation>
    </message>
    <message>
        <source>GMT+12:00</source>
        <translation>GMT+12:00</translation>
    </message>
    <message>
        <source>GMT+13:00</source>
        <translation>GMT+13:00</translation>
    </message>
    <message>
        <source>GMT-01:00</source>
        <translation>GMT-01:00</translation>
    </message>
    <message>
        <source>GMT-02:00</source>
        <translation>GMT-02:00</translation>
    </message>
    <message>
        <source>GMT-03:00</source>
        <translation>GMT-03:00</translation>
    </message>
    <message>
        <source>GMT-03:30</source>
        <translation>GMT-03:30</translation>
    </message>
    <message>
        <source>GMT-04:00</source>
        <translation>GMT-04:00</translation>
    </message>
    <message>
        <source>GMT-05:00</source>
        <translation>GMT-05:00</translation>
    </message>
    <message>
        <source>GMT-06:00</source>
        <translation>GMT-06:00</translation>
    </message>
    <message>
        <source>GMT-07:00</source>
        <translation>GMT-07:00</translation>
    </message>
    <message>
        <source>GMT-08:00</source>
        <translation>GMT-08:00</translation>
    </message>
    <message>
        <source>GMT-09:00</source>
        <translation>GMT-09:00</translation>
    </message>
    <message>
        <source>GMT-10:00</source>
        <translation>GMT-10:00</translation>
    </message>
    <message>
        <source>GMT-11:00</source>
        <translation>GMT-11:00</translation>
    </message>
    <message>
        <source>GMT-12:00</source>
        <translation>GMT-12:00</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>ID блока</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>Макс. подчинённых</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>Телефон 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>Телефон 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>Телефон 3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>Число отправок</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>Телефон 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>Телефон 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>Телефон 3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>Домен шлюза</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>Порт шлюза</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>Домен MMSC</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>Порт MMSC</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>Серийный номер сервера</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>DNS сервера</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>IP сервера</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>Пароль регистрации</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>Локальная служба</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>Срок регистрации</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>Пульс</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>Серийный номер канала</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>Уровень тревоги</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>Серийный номер тревоги</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>Включить DHCP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>Основной DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>Дополнительный DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Порт Onvif</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-порт</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>Включить быструю загрузку</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>Политика передачи по сети</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>Проводной интерфейс</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Адаптивно</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>Приоритет качества</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>Приоритет плавности</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>Ошибка IP-адреса</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>Ошибка маски подсети</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>Ошибка адреса шлюза</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>Ошибка адреса DNS</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP-порт</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>Конфликт портов</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> конфликтуют</translation>
    </message>
</context>
<context>
    <name>CNetTernCloudConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>Quivera Status:</source>
        <translation>Состояние Quivera:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>Приложение для iPhone</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>Приложение для Android</translation>
    </message>
    <message>
        <source>Quivera ID</source>
        <translation>Quivera ID</translation>
    </message>
</context>
<context>
    <name>CNetTutkConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-порт</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP-порт</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>Мобильный порт</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>Подсказка UPnP</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>Перед использованием убедитесь, что на маршрутизаторе работает UPnP.</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>Имя сервера</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
</context>
<context>
    <name>CNetVossekConfig</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>Основной адрес</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>Подсказка адреса</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>Основной порт</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>Подсказка порта</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>Дополнительный адрес</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>Дополнительный порт</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>Режим проверки подлинности</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>Тип шифрования</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>Тип ключа</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>Пароль PPPoE</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>Шлюз по умолчанию</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>Нет сигнала</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>Очень слабый</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>Очень хороший</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Отличный</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>Не удалось задать шлюз!</translation>
    </message>
</context>
<context>
    <name>CNetYeltConfig</name>
    <message>
        <source>DDNS Type</source>
        <translation>Тип DDNS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP-фильтр</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>Центр тревог</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>Сервер доменов</translation>
    </message>
    <message>
        <source>Vossek</source>
        <translation>Vossek</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>Локальная платформа SDK</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>Телефон и MMS</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>PMS</source>
        <translation>PMS</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>Online Failed</source>
        <translation>Онлайн-проверка не удалась</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>В сети есть новая версия</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>Прочие сервисные функции</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>Не удалять</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>Удалять по настройке</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>Локальное обновление:</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>Онлайн-обновление:</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>Автообслуживание</translation>
    </message>
    <message>
        <source>At</source>
        <translation>В</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>Автоперезапуск</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>дней назад</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>Автоудаление</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>Онлайн-обновление</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Импорт и экспорт</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>Импорт журнала</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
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
        <source>Export Config Failed!</source>
        <translation>Не удалось экспортировать настройки!</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>Экспорт файла настроек</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>Настройки экспортированы!</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>Импорт файла настроек</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>Настройки (*.cfg)</translation>
    </message>
    <message>
        <source>The config file can not be read!</source>
        <translation>Не удаётся прочитать файл настроек!</translation>
    </message>
    <message>
        <source>The config file is larger than 64 KB!</source>
        <translation>Файл настроек больше 64 КБ!</translation>
    </message>
    <message>
        <source>The config file is empty!</source>
        <translation>Файл настроек пуст!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Import the config file %1 into the device?</source>
        <translation>Импортировать файл настроек %1 в устройство?</translation>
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
        <source>Import Config Success!</source>
        <translation>Настройки импортированы!</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>Не удалось импортировать настройки!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Файл обновления</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>Слишком длинный путь к файлу обновления!</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>Выберите файл обновления!</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>Показ канала</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>Показ времени</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Состояние тревоги</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>Стабилизация</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>Маски областей</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>Недопустимый символ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Тип записи</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>Длина записи</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>канал:</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>нет файлов записей</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>Функция не поддерживается</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>Загрузка по времени</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Перейти к файлу</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>Выберите файл записи!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>Отменить загрузку?</translation>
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
        <source>the record is downloading, please wait a moment</source>
        <translation>Запись загружается, подождите</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>Текущий канал уже загружается, подождите!</translation>
    </message>
    <message>
        <source>The download did not finish</source>
        <translation>Загрузка не завершена</translation>
    </message>
    <message>
        <source>The download did not start</source>
        <translation>Загрузка не началась</translation>
    </message>
    <message>
        <source>The download stopped, the device sends no more data</source>
        <translation>Загрузка остановлена: устройство больше не передаёт данные</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>This channel has not record!</source>
        <translation>На этом канале нет записей!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>Выбрано слишком много каналов, можно выбрать не более</translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>Идёт загрузка записи, подождите</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>Время начала должно быть раньше времени окончания!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>В режиме времени можно искать записи только за один день!</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Выберите каналы!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>Время начала должно быть раньше времени окончания!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>В режиме времени можно искать записи только за один день!</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>Синхронное воспроизведение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленнее</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>1 окно</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>4 окна</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>9 окон</translation>
    </message>
    <message>
        <source>Split 16</source>
        <translation>16 окон</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>Устройство %1, канал %2 уже воспроизводится, сначала закройте этот канал</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>В этом окне идёт воспроизведение, сначала закройте видео</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Файл записи</translation>
    </message>
    <message>
        <source>The record file %1 cannot be played</source>
        <translation>Файл записи %1 невозможно воспроизвести</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>Не удалось открыть файл: слишком длинный путь к файлу записи</translation>
    </message>
    <message>
        <source>Open file failed, only local record files can be played</source>
        <translation>Не удалось открыть файл: воспроизводятся только локальные файлы записей</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>Тур по предустановкам</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Патруль:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>Время остановки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>Время остановки должно быть больше 5 секунд</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>Предустановка добавлена</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>Предустановка удалена</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>Предустановки очищены</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Патруль:</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>Зум -</translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation>Зум +</translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation>Диафрагма -</translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation>Диафрагма +</translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation>Фокус -</translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation>Фокус +</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>Устройство не в сети</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>Вид добавлен</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>Ошибка добавления вида: нет видео</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>Ошибка добавления вида: имя уже существует</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>Ошибка чтения сведений о виде</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>Перезапустить устройство:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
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
        <source>No tour projects</source>
        <translation>Нет туров</translation>
    </message>
</context>
<context>
    <name>CRebootDialog</name>
    <message>
        <source>Reboot Device</source>
        <translation>Перезапустить устройство</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>Перезапустить сейчас?</translation>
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
    <name>CRecordConfig</name>
    <message>
        <source>Redundancy</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>Длина записи</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>Предзапись</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>Длина записи не может быть пустой</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>Длина записи не может быть нулевой</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>Время начала больше или равно времени окончания</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Все дни</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Детекция</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>Период %1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>минута</numerusform>
            <numerusform>минуты</numerusform>
            <numerusform>минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунды</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>Хранение</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>Путь записи</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Резерв на диске:</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>Длина файла:</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>Когда место заканчивается</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписывать</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>Расписание записи</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Настройка записи</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>Включить запись</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>Копировать план</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>Вставить план</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>Копировать в другие</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>Время начала больше или равно времени окончания, выберите правильное время!</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>На диске %1 недостаточно места, нужно более 5 ГБ свободного места</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>Сначала выберите план для копирования!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>Удалить план записи?</translation>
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
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>Диски не ответили; сохранённые диски записи оставлены</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>Поиск дисков записи...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>Нет диска, на который можно записывать</translation>
    </message>
    <message>
        <source>%1 (records into %2)</source>
        <translation>%1 (запись в %2)</translation>
    </message>
    <message>
        <source>The record disks did not answer, nothing was stored</source>
        <translation>Диски записи не ответили, ничего не сохранено</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message numerus="yes">
        <source>%1-%n(minutes)</source>
        <translation>
            <numerusform>%1-%n(минута)</numerusform>
            <numerusform>%1-%n(минуты)</numerusform>
            <numerusform>%1-%n(минут)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>Имя конфигурации</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Удалённый канал</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>Доп. поток</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Remote Channel Config</source>
        <translation>Настройка удалённого канала</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>Имя конф.</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>Тип устр.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Удалённый канал</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>Сетевая конфигурация</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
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
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>Доп. поток</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>Серийный ID</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>Не удалось изменить IP устройства!</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>IP устройства изменён!</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Шлюз по умолчанию</translation>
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
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>General Config</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Настройки тревог</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Настройка сети</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>Сетевые службы</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>Параметры камеры</translation>
    </message>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>Восстановление настроек</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>Выберите параметры для сброса по умолчанию!</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>Все по умолчанию</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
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
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Restore the chosen settings to their defaults?</source>
        <translation>Сбросить выбранные настройки по умолчанию?</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>QR-код</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>Pre Snap</source>
        <translation>Предварительный снимок</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>Время начала больше или равно времени окончания</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Все дни</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Детекция</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>Период %1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
    <name>CSysBaseConfig</name>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Portugues(Br)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Log Saved Time</source>
        <translation>Срок хранения журнала</translation>
    </message>
    <message>
        <source>30days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>60days</source>
        <translation>60 дней</translation>
    </message>
    <message>
        <source>90days</source>
        <translation>90 дней</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>Число сообщений о тревогах</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>Уровень плавности</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>Наиболее плавно</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>Плавнее</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Плавно</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>Ближе к реальному времени</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>Максимально в реальном времени</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>Автоснимок</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Автовход</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>Запомнить пароль входа</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>Запускать автоматически</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>Автопереключение основного и дополнительного потоков</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>Восстанавливать последний просмотр</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>Автосинхронизация времени</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>Показывать мастер при запуске</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>Показать мастер</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Путь снимков</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>Путь загрузок</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>Путь снимков номеров</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>Слишком длинный путь загрузок, задайте его заново</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>Слишком длинный путь снимков номеров, задайте его заново</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>Интервал автоснимка должен быть больше 30 секунд</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Успешно!</translation>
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
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунды</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>TimeZone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Системное время</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Летнее время</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>Разделитель даты</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>Действие при заполнении диска</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>Видеостандарт</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>Время ожидания</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
        </translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>ГГММДД</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>ММДДГГ</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>ДДММГГ</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24 ч</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12 ч</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>Перезаписывать</translation>
    </message>
    <message>
        <source>[UTC-12:00]</source>
        <translation>[UTC-12:00]</translation>
    </message>
    <message>
        <source>[UTC-11:00]</source>
        <translation>[UTC-11:00]</translation>
    </message>
    <message>
        <source>[UTC-10:00]</source>
        <translation>[UTC-10:00]</translation>
    </message>
    <message>
        <source>[UTC-09:00]</source>
        <translation>[UTC-09:00]</translation>
    </message>
    <message>
        <source>[UTC-08:00]</source>
        <translation>[UTC-08:00]</translation>
    </message>
    <message>
        <source>[UTC-07:00]</source>
        <translation>[UTC-07:00]</translation>
    </message>
    <message>
        <source>[UTC-06:00]</source>
        <translation>[UTC-06:00]</translation>
    </message>
    <message>
        <source>[UTC-05:00]</source>
        <translation>[UTC-05:00]</translation>
    </message>
    <message>
        <source>[UTC-04:00]</source>
        <translation>[UTC-04:00]</translation>
    </message>
    <message>
        <source>[UTC-03:30]</source>
        <translation>[UTC-03:30]</translation>
    </message>
    <message>
        <source>[UTC-03:00]</source>
        <translation>[UTC-03:00]</translation>
    </message>
    <message>
        <source>[UTC-02:00]</source>
        <translation>[UTC-02:00]</translation>
    </message>
    <message>
        <source>[UTC-01:00]</source>
        <translation>[UTC-01:00]</translation>
    </message>
    <message>
        <source>[UTC+00:00]</source>
        <translation>[UTC+00:00]</translation>
    </message>
    <message>
        <source>[UTC+01:00]</source>
        <translation>[UTC+01:00]</translation>
    </message>
    <message>
        <source>[UTC+02:00]</source>
        <translation>[UTC+02:00]</translation>
    </message>
    <message>
        <source>[UTC+03:00]</source>
        <translation>[UTC+03:00]</translation>
    </message>
    <message>
        <source>[UTC+03:30]</source>
        <translation>[UTC+03:30]</translation>
    </message>
    <message>
        <source>[UTC+04:00]</source>
        <translation>[UTC+04:00]</translation>
    </message>
    <message>
        <source>[UTC+04:30]</source>
        <translation>[UTC+04:30]</translation>
    </message>
    <message>
        <source>[UTC+05:00]</source>
        <translation>[UTC+05:00]</translation>
    </message>
    <message>
        <source>[UTC+05:30]</source>
        <translation>[UTC+05:30]</translation>
    </message>
    <message>
        <source>[UTC+05:45]</source>
        <translation>[UTC+05:45]</translation>
    </message>
    <message>
        <source>[UTC+06:00]</source>
        <translation>[UTC+06:00]</translation>
    </message>
    <message>
        <source>[UTC+06:30]</source>
        <translation>[UTC+06:30]</translation>
    </message>
    <message>
        <source>[UTC+07:00]</source>
        <translation>[UTC+07:00]</translation>
    </message>
    <message>
        <source>[UTC+08:00]</source>
        <translation>[UTC+08:00]</translation>
    </message>
    <message>
        <source>[UTC+09:00]</source>
        <translation>[UTC+09:00]</translation>
    </message>
    <message>
        <source>[UTC+09:30]</source>
        <translation>[UTC+09:30]</translation>
    </message>
    <message>
        <source>[UTC+10:00]</source>
        <translation>[UTC+10:00]</translation>
    </message>
    <message>
        <source>[UTC+11:00]</source>
        <translation>[UTC+11:00]</translation>
    </message>
    <message>
        <source>[UTC+12:00]</source>
        <translation>[UTC+12:00]</translation>
    </message>
    <message>
        <source>[UTC+13:00]</source>
        <translation>[UTC+13:00]</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Бразильский португальский</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>Основные настройки</translation>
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
    <name>CSystemVersion</name>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>Облачный ID</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>Дата сборки</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>Состояние работы</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>Каналы записи</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>Тревожные входы</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>Тревожные выходы</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>Состояние NAT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Версия оборудования</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>Проверка DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
</context>
<context>
    <name>CThessorDeviceSetWidget</name>
    <message>
        <source>Device is not existing.</source>
        <translation>Устройство не существует.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>Добавить все каналы этого устройства?</translation>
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
    <name>CThessorDiskSetWidget</name>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписывать</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Резерв на диске:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>Длина файла:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>Время записи по тревоге</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>№ диска</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>Общий объём (ГБ)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>Занято (ГБ)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>Свободно (ГБ)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>Свободно (%)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>Объём больше объёма каждого диска! Сохранить?</translation>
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
        <source>Record Folder</source>
        <translation>Папка записей</translation>
    </message>
    <message>
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>Диски не ответили; сохранённые диски записи оставлены</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>Поиск дисков записи...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>Нет диска, на который можно записывать</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>Длина файла должна быть от 10 до 60 минут</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>Время записи по тревоге должно быть от 10 до 120 секунд</translation>
    </message>
</context>
<context>
    <name>CThessorPeriodWidget</name>
    <message>
        <source>Record Plan Time</source>
        <translation>Время плана записи</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Period%1</source>
        <translation>Период %1</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>Вся неделя</translation>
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
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
</context>
<context>
    <name>CThessorTimeSetWidget</name>
    <message>
        <source>Record Channel</source>
        <translation>Канал записи</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>План на неделю</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>Расписание изменено!</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>Сохранить?</translation>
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
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>Настройки по умолчанию восстановлены</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
</context>
<context>
    <name>CThessorVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Thessor</source>
        <translation>Thessor</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>Макс. число каналов</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>CThessorWidget</name>
    <message>
        <source>Device Set</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>План записи</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>не запущен</translation>
    </message>
    <message>
        <source>start</source>
        <translation>запустить</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>выполняется вход</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>ошибка входа</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>нет прав</translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation>останавливается</translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation>остановлен</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>запускается</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>ведёт запись</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>Функция записи</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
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
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>Прочие функции</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Config Tour List</source>
        <translation>Список туров</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>Сначала остановите тур</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>Туры</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Сохранить и продолжить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>Время показа:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(секунд)</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>Канал не привязан</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>Канал уже привязан!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>Наибольшее число окон:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Привяжите хотя бы одну камеру!</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>Время показа не может быть больше</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>Тур с таким именем уже существует!</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>Имя не может содержать одинарные кавычки!</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation>Права пользователя</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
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
        <source>Monitor</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>Настройка устройств</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>Журнал клиента</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Настройка тревог</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>Электронная карта</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>Настройка клиента</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>Нажмите, чтобы задать права пользователя.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Подтверждение:</translation>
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
        <source>Input username please!</source>
        <translation>Введите имя пользователя!</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>Введённые пароли не совпадают!</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>Имя пользователя не может начинаться с &amp;</translation>
    </message>
    <message>
        <source>User name can not contain </source>
        <translation>Имя пользователя не может содержать </translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>такой пользователь уже существует</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>Ошибка изменения пользователя!</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>Список пользователей</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>GroupName</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>Имя группы не может содержать .[ ] %\, начинаться с &amp; и быть пустым</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Права не выбраны</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>Группа добавлена!</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>Не удалось добавить группу!</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>Группа изменена!</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>Не удалось изменить группу!</translation>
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
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Пароль пользователя</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>Имя пользователя не может содержать .[ ] %\, начинаться с &amp; и быть пустым</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>Пароль и подтверждение не совпадают!</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Права не выбраны</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>Пользователь добавлен!</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>Не удалось добавить пользователя!</translation>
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
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>Пользователь удалён!</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>Не удалось удалить пользователя!</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>Пользователей не может быть больше 60!</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>Добавление пользователя</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>Групп не может быть больше 50!</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>Добавление группы</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>Изменение пользователя</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>Изменение группы</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>Удаление группы</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>Выберите пользователя!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>Удалить этого пользователя?</translation>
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
        <source>Unknown Error!</source>
        <translation>Неизвестная ошибка!</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>Пользователь уже существует!</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>Группа уже существует!</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>Пользователь не существует!</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>Это зарезервированный пользователь!</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Настройка тревог</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>Тревожные входы/выходы</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>Автообслуживание</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>Названия каналов</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>Настройка портов</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>Удаление журнала</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>Настройка кодирования</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>Смена языка</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>Смена видеостандарта</translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation>Просмотр_01</translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation>Просмотр_02</translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation>Просмотр_03</translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation>Просмотр_04</translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation>Просмотр_05</translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation>Просмотр_06</translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation>Просмотр_07</translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation>Просмотр_08</translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation>Просмотр_09</translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation>Просмотр_10</translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation>Просмотр_11</translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation>Просмотр_12</translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation>Просмотр_13</translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation>Просмотр_14</translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation>Просмотр_15</translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation>Просмотр_16</translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation>Просмотр_17</translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation>Просмотр_18</translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation>Просмотр_19</translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation>Просмотр_20</translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation>Просмотр_21</translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation>Просмотр_22</translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation>Просмотр_23</translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation>Просмотр_24</translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation>Просмотр_25</translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation>Просмотр_26</translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation>Просмотр_27</translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation>Просмотр_28</translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation>Просмотр_29</translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation>Просмотр_30</translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation>Просмотр_31</translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation>Просмотр_32</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>Сетевая конфигурация</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>Настройка вывода</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>Настройка PTZ</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>Просмотр журнала</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>Настройка туров</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>Настройка записи</translation>
    </message>
    <message>
        <source>Replay_01</source>
        <translation>Воспроизведение_01</translation>
    </message>
    <message>
        <source>Replay_02</source>
        <translation>Воспроизведение_02</translation>
    </message>
    <message>
        <source>Replay_03</source>
        <translation>Воспроизведение_03</translation>
    </message>
    <message>
        <source>Replay_04</source>
        <translation>Воспроизведение_04</translation>
    </message>
    <message>
        <source>Replay_05</source>
        <translation>Воспроизведение_05</translation>
    </message>
    <message>
        <source>Replay_06</source>
        <translation>Воспроизведение_06</translation>
    </message>
    <message>
        <source>Replay_07</source>
        <translation>Воспроизведение_07</translation>
    </message>
    <message>
        <source>Replay_08</source>
        <translation>Воспроизведение_08</translation>
    </message>
    <message>
        <source>Replay_09</source>
        <translation>Воспроизведение_09</translation>
    </message>
    <message>
        <source>Replay_10</source>
        <translation>Воспроизведение_10</translation>
    </message>
    <message>
        <source>Replay_11</source>
        <translation>Воспроизведение_11</translation>
    </message>
    <message>
        <source>Replay_12</source>
        <translation>Воспроизведение_12</translation>
    </message>
    <message>
        <source>Replay_13</source>
        <translation>Воспроизведение_13</translation>
    </message>
    <message>
        <source>Replay_14</source>
        <translation>Воспроизведение_14</translation>
    </message>
    <message>
        <source>Replay_15</source>
        <translation>Воспроизведение_15</translation>
    </message>
    <message>
        <source>Replay_16</source>
        <translation>Воспроизведение_16</translation>
    </message>
    <message>
        <source>Replay_17</source>
        <translation>Воспроизведение_17</translation>
    </message>
    <message>
        <source>Replay_18</source>
        <translation>Воспроизведение_18</translation>
    </message>
    <message>
        <source>Replay_19</source>
        <translation>Воспроизведение_19</translation>
    </message>
    <message>
        <source>Replay_20</source>
        <translation>Воспроизведение_20</translation>
    </message>
    <message>
        <source>Replay_21</source>
        <translation>Воспроизведение_21</translation>
    </message>
    <message>
        <source>Replay_22</source>
        <translation>Воспроизведение_22</translation>
    </message>
    <message>
        <source>Replay_23</source>
        <translation>Воспроизведение_23</translation>
    </message>
    <message>
        <source>Replay_24</source>
        <translation>Воспроизведение_24</translation>
    </message>
    <message>
        <source>Replay_25</source>
        <translation>Воспроизведение_25</translation>
    </message>
    <message>
        <source>Replay_26</source>
        <translation>Воспроизведение_26</translation>
    </message>
    <message>
        <source>Replay_27</source>
        <translation>Воспроизведение_27</translation>
    </message>
    <message>
        <source>Replay_28</source>
        <translation>Воспроизведение_28</translation>
    </message>
    <message>
        <source>Replay_29</source>
        <translation>Воспроизведение_29</translation>
    </message>
    <message>
        <source>Replay_30</source>
        <translation>Воспроизведение_30</translation>
    </message>
    <message>
        <source>Replay_31</source>
        <translation>Воспроизведение_31</translation>
    </message>
    <message>
        <source>Replay_32</source>
        <translation>Воспроизведение_32</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>Управление хранением</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>Обновление системы</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>Разговор_01</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>Настройка видео</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IP-камеры</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>Цифровые каналы</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>Настройка цвета</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>Настройка ТВ</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>Настройка тревожных выходов</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>Импорт и экспорт</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>Группа удалена!</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>В этой группе есть пользователи!</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>Группа не существует!</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>Не удалось удалить группу!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyGroup</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>Новый пароль и подтверждение не совпадают!</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>Пароль изменён!</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>Не удалось изменить пароль!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>UserName</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>Имя пользователя не может содержать .[ ] %\, начинаться с &amp; и быть пустым</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Права не выбраны</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>Пользователь изменён!</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>Не удалось изменить пользователя!</translation>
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
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Наименьшая</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Очень высокая</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Наибольшая</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>Lowest</source>
        <translation>Наименьшая</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Очень высокая</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Наибольшая</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>Детекция людей</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>Активация PTZ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Отправить e-mail</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Показать сообщение</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись в журнал</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation>Полушарие</translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation>Чаша</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Цилиндры</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation>Прямоугольник 2R</translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation>Сетка 4R</translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation>Сетка 1O+5R</translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation>Сетка 1L+2R</translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation>Сетка 3R</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>Разделение</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Сохранить вид</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Motion Detect</source>
        <translation>Детекция движения</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Закрытие камеры</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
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
    <name>CWeekScheduleGrid</name>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Все дни</translation>
    </message>
</context>
<context>
    <name>CWexAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Выбор области</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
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
        <source>UnSelect</source>
        <translation>Не выбрано</translation>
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
    <name>PlaybackSearchDevice</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>С</translation>
    </message>
    <message>
        <source>End</source>
        <translation>По</translation>
    </message>
</context>
<context>
    <name>PlaybackSearchLocal</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>С</translation>
    </message>
    <message>
        <source>End</source>
        <translation>По</translation>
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
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>Инструменты VR</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>Не в режиме правки!</translation>
    </message>
</context>
<context>
    <name>RecordType</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>Тревога IO</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>Тревога движения</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>По расписанию</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>UserDataBackup</name>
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
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Shut down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>Регулировка яркости</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Дальномер</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный канал</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
