/* Application style sheet of every skin. Colour keys (#Name) are the names of skin.xml and
   @skinpath is the skin folder; both are replaced when the sheet is applied. */

QWidget { color: #StaticText; font-family: "DejaVu Sans", "WenQuanYi Micro Hei"; font-size: 9pt; }
QMainWindow, QDialog, #MainWindow, #HomeWidget, QStackedWidget { background-color: #MainBack; }
QToolTip { color: #ButtonText; background-color: #BoxDialogBack; border: 1px solid #DarkBorder; }

/* Main window and its tab bar */
#MainWindow { border: 1px solid #Border; }
#MainTabBar { background: transparent; }
#MainTab { background: transparent; }
/* A tab's text lies on the bar's title colours, the current tab's on the page's ground */
QToolButton#MainTapButton { color: #FancyMessageBoxTitleTextColor; background: transparent; border: none; padding-top: 2px; }
QToolButton#MainTapButton:hover { background-color: rgba(255, 255, 255, 30); }
QToolButton#MainTapButton:checked { color: #ButtonText; background-color: #MainBack; border-top-left-radius: 6px; border-top-right-radius: 6px; }
/* A close cross lies on the page's ground (a user card's, a tour's, an alarm link's); a main
   tab's, over the title band or the current tab's page ground, on a disc of the title's colour */
QToolButton#TabCloseButton { border: none; image: url(@skinpath/buttons/page_close.png); }
#MainTab QToolButton#TabCloseButton { image: url(@skinpath/buttons/tab_close.png); background-color: #BoxDialogTitleBackBegin; border-radius: 10px; }
QToolButton#BtnHidenTabs, QToolButton#BtnUpdate, QToolButton#BtnSkin, QToolButton#SysMin,
QToolButton#SysMax, QToolButton#SysClose { border: none; background: transparent; }
QToolButton#BtnHidenTabs:hover, QToolButton#BtnUpdate:hover, QToolButton#BtnSkin:hover,
QToolButton#SysMin:hover, QToolButton#SysMax:hover { background-color: rgba(255, 255, 255, 40); border-radius: 3px; }
QToolButton#SysClose:hover { background-color: #RecordIOAlarm; border-radius: 3px; }
QToolButton#BtnAbout { color: #BoxDialogTitleText; border: none; background: transparent; }
QToolButton#BtnAbout:hover { text-decoration: underline; }
#DlgTitleBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd); }

/* Login dialog */
#LoginDlg { background-color: #LoginBack; }
#LoginDlg QLabel { color: #StaticText; }
#LoginDlg QLineEdit { color: #ButtonText; background-color: #MainBack; border: 1px solid #DarkBorder; border-radius: 3px; padding: 0 6px; }
#LoginDlg QLineEdit:focus { border: 1px solid #LoginTitlePartBack; }
QLabel#Licence { color: #TitleTextColor; }

/* Common buttons: a button is at least 90 pixels wide; the narrow padding leaves the fixed-size
   buttons of the forms the room of their longer texts */
QToolButton#CommonToolButton, #ItemDelegateWidget QToolButton#toolButtonOK, QPushButton#CommonToolButton,
QToolButton#NormalControlButton, QPushButton#NormalControlButton, QToolButton#NormalFunctionToolButton, QPushButton#PushButtonMessage,
QToolButton#SoundToolButton, QPushButton#SoundToolButton {
  color: #BoxDialogTitleText; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BoxDialogTitleBackBegin, stop:1 #BoxDialogTitleBackEnd);
  border: 1px solid #DarkBorder; border-radius: 4px; padding: 4px 4px; min-width: 80px; }
QToolButton#CommonToolButton:hover, #ItemDelegateWidget QToolButton#toolButtonOK:hover, QPushButton#CommonToolButton:hover, QToolButton#NormalControlButton:hover, QPushButton#NormalControlButton:hover, QToolButton#NormalFunctionToolButton:hover, QPushButton#PushButtonMessage:hover, QToolButton#SoundToolButton:hover, QPushButton#SoundToolButton:hover { border: 1px solid #BoxDialogTitlePartBack; }
QToolButton#CommonToolButton:pressed, QPushButton#CommonToolButton:pressed, QToolButton#NormalControlButton:pressed, QPushButton#NormalControlButton:pressed, QToolButton#NormalFunctionToolButton:pressed, QPushButton#PushButtonMessage:pressed, QToolButton#SoundToolButton:pressed, QPushButton#SoundToolButton:pressed { background: #BoxDialogTitleBackEnd; }
/* A disabled button is greyed, its text still readable against its face */
QToolButton#CommonToolButton:disabled, QPushButton#CommonToolButton:disabled, #ItemDelegateWidget QToolButton#toolButtonOK:disabled,
QToolButton#NormalControlButton:disabled, QPushButton#NormalControlButton:disabled, QToolButton#NormalFunctionToolButton:disabled,
QPushButton#PushButtonMessage:disabled, QToolButton#SoundToolButton:disabled, QPushButton#SoundToolButton:disabled {
  color: #DisabledText; background: #DisabledBack; }
/* The device users page's buttons are 150 pixels wide (the minimum below makes the style keep
   that width: contents, padding and border): their longest texts fit in the condensed face with
   a narrow padding */
#DeviceConfigWidget_CUserManagerConfig QToolButton#NormalControlButton {
  padding: 4px 2px; min-width: 144px; font-family: "DejaVu Sans Condensed", "WenQuanYi Micro Hei"; }
/* The device tools' Apply, OK and Cancel are 80 pixels wide: a narrow padding holds their texts */
#DeviceConfigWidget_CToolManagerConfig > QToolButton#NormalControlButton { padding: 4px 2px; min-width: 74px; }
/* The decoder's digital channel panel is 341 pixels wide inside: a narrow padding, and the
   buttons' minimum of 60 pixels in all */
CDigiChannelCfgPanel QToolButton#CommonToolButton { padding: 2px 4px; min-width: 50px; }
/* The overlay page's add-mask button is a square beside its check box, in a column the 650-pixel
   picture leaves narrow */
#CEncodeOverlayConfig QToolButton#NormalFunctionToolButton { padding: 2px; min-width: 0px; }
/* The caption of the alarm link's video numbers: a title band on a button that is never pressed */
QToolButton#VideoNumSet, QToolButton#VideoNumSet:disabled {
  color: #BoxDialogTitleText; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BoxDialogTitleBackBegin, stop:1 #BoxDialogTitleBackEnd);
  border: 1px solid #DarkBorder; border-radius: 4px; }
QCheckBox#CommonCheckButton { color: #StaticText; spacing: 6px; }
/* The separators between the fields of a time and of an address: a lone ":" or "." is only a
   pixel or two wide, in bold its dots keep whole pixels of the text's colour */
QLabel#TimeSeparator, QLabel#IpAddressDot { font-weight: bold; }
/* Check boxes, as widgets and in the cells of tables, trees and lists, take the skin's marks,
   drawn in the text's colour: a box reads on every ground its text does */
QCheckBox::indicator, QAbstractItemView::indicator { width: 14px; height: 14px; }
QCheckBox::indicator:unchecked, QAbstractItemView::indicator:unchecked { image: url(@skinpath/icons/uncheck.png); }
QCheckBox::indicator:checked, QAbstractItemView::indicator:checked { image: url(@skinpath/icons/check.png); }
QCheckBox::indicator:indeterminate, QAbstractItemView::indicator:indeterminate { image: url(@skinpath/icons/partcheck.png); }
/* Radio buttons take the skin's marks as check boxes do: a ring, and the ring with a disc when
   checked, in the text's colour */
QRadioButton::indicator { width: 14px; height: 14px; }
QRadioButton::indicator:unchecked { image: url(@skinpath/icons/unradio.png); }
QRadioButton::indicator:checked { image: url(@skinpath/icons/radio.png); }

/* Qt's own dialogs (file dialogs, message and input boxes) and the program's button rows: their
   plain buttons take the skin's button face, so their texts read in both skins */
QDialogButtonBox QPushButton, QMessageBox QPushButton, QFileDialog QPushButton, QInputDialog QPushButton {
  color: #BoxDialogTitleText; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BoxDialogTitleBackBegin, stop:1 #BoxDialogTitleBackEnd);
  border: 1px solid #DarkBorder; border-radius: 4px; padding: 4px 10px; min-width: 60px; }
QDialogButtonBox QPushButton:hover, QMessageBox QPushButton:hover, QFileDialog QPushButton:hover, QInputDialog QPushButton:hover { border: 1px solid #BoxDialogTitlePartBack; }
QDialogButtonBox QPushButton:pressed, QMessageBox QPushButton:pressed, QFileDialog QPushButton:pressed, QInputDialog QPushButton:pressed { background: #BoxDialogTitleBackEnd; }
QDialogButtonBox QPushButton:disabled, QMessageBox QPushButton:disabled, QFileDialog QPushButton:disabled, QInputDialog QPushButton:disabled {
  color: #DisabledText; background: #DisabledBack; }
QFileDialog QToolButton { border: none; background: transparent; }
/* Its back and forward arrows, the style's own grey ones faint on the light skin's ground */
QFileDialog QToolButton#backButton { qproperty-icon: url(@skinpath/icons/nav_back.png); }
QFileDialog QToolButton#forwardButton { qproperty-icon: url(@skinpath/icons/nav_forward.png); }

/* Message box and box dialogs */
#CMessageBox { background-color: #MessageBoxBack; }
QLabel#qt_msgbox_label { color: #StaticText; font-size: 10pt; }
#BoxDialog_CAboutDialog, #CWaitingWidget { background-color: #BoxDialogBack; }
/* The first-run wizard: frameless over the main window, kept apart from it by its own ground
   and an outline in the skin's accent, as the message box is */
#WizardDlg { background-color: #MessageBoxBack; border: 1px solid #BoxDialogTitlePartBack; }

/* The colour panel a live cell opens: a window of its own on the skin's dialog ground */
#ColorControlWidget { background-color: #BoxDialogBack; border: 1px solid #DarkBorder; }
QToolButton#ColorToolButton {
  color: #BoxDialogTitleText; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BoxDialogTitleBackBegin, stop:1 #BoxDialogTitleBackEnd);
  border: 1px solid #DarkBorder; border-radius: 3px; }
QToolButton#ColorToolButton:hover { border: 1px solid #BoxDialogTitlePartBack; }
QToolButton#ColorToolButton:pressed { background: #BoxDialogTitleBackEnd; }

/* A video cell's surface and the strip over it (its name, stream box and buttons) lie on the
   video's dark ground in every skin, as the cell's light name and green stream box expect */
QSubWidget#QSubWidget { background-color: rgb(12, 14, 16); }

/* The side panels' fold buttons (live page, playback): a strip of the header's ground under
   their arrow */
QToolButton#ToggleButton { border: none; background-color: #TitleBackBegin; }
QToolButton#ToggleButton:hover { background-color: #VideoWidgetUnSelected; }

/* Tours page */
QToolButton#AddTourNodeButton { border: 2px dashed #DarkBorder; border-radius: 6px; background: transparent; image: url(@skinpath/icon/AddTourPlan.png); }
QToolButton#AddTourNodeButton:hover { border-color: #BoxDialogTitlePartBack; }
QToolButton#TourNodeWnd { border: 1px solid #DarkBorder; background: transparent; }
QToolButton#TourNodeWnd:hover { border: 1px solid #BoxDialogTitlePartBack; }

/* Home page */
#ButtonPannel { background: transparent; }
QGroupBox#ButtonPanelGroup { color: #TitleTextColor; font-size: 11pt; font-weight: bold; border: none; border-top: 1px solid #DarkBorder; margin-top: 14px; padding-top: 8px; }
QGroupBox#ButtonPanelGroup::title { subcontrol-origin: margin; left: 0px; padding: 0 4px; }
QLabel#ButtonPannelTip { color: #TitleTextColor; }
CScrollArea#ButtonPanelGroup, CScrollArea#ButtonPanelGroup QWidget#ButtonPanelGroup { background-color: #MainBack; border: none; }
CScrollArea#ButtonPanelGroup QLabel { color: #StaticText; }
/* A tile's caption lies on its picture, drawn in the skin's title colours, not on the page; bold
   and condensed, so that its small light strokes keep their colour on the tile and it stays as wide
   as the plain face */
QLabel#FunToolButtonCaption, CScrollArea#ButtonPanelGroup QLabel#FunToolButtonCaption { color: #FancyMessageBoxTitleTextColor; font-family: "DejaVu Sans Condensed", "WenQuanYi Micro Hei"; font-weight: bold; }

/* Drawer box, device tree title buttons, item rows */
QToolButton#DeviceTreeTitleButton { color: #ButtonText; background-color: #TitleBackBegin; border: none; border-bottom: 1px solid #DarkBorder; }
#CDrawerBox { background: transparent; }
QWidget#DrawerBoxItem { color: #ButtonText; background-color: #TitleBackBegin; }
QWidget#DrawerBoxItem:disabled { color: #DisabledText; }
#ItemOperationWidget QToolButton { border: none; background: transparent; }
#ItemOperationWidget QToolButton:hover { background-color: rgba(127, 127, 127, 60); }

/* Tabs */
QTabBar::tab { color: #ButtonText; background-color: #TitleBackBegin; border: 1px solid #DarkBorder; border-bottom: none; padding: 5px 14px; }
QTabBar::tab:selected { background-color: #BoxDialogBack; }
/* The plate camera dialog is 750 pixels wide: its five tabs fit it with narrower sides */
#BoxDialog_CLprConfigDialog QTabBar::tab { padding: 5px 8px; }
QTabWidget::pane { border: 1px solid #DarkBorder; }

/* Tables, lists, scroll bars */
QTableView, QTreeView, QListView { color: #StaticText; background-color: #BoxDialogBack; alternate-background-color: #MainBack; border: 1px solid #DarkBorder; selection-background-color: #RowSelectedBack; selection-color: #RowSelectedText; }
QHeaderView { background-color: #TitleBackBegin; }
QHeaderView::section { color: #ButtonText; background-color: #TitleBackBegin; border: none; border-right: 1px solid #DarkBorder; padding: 4px; }
QScrollBar#VerticalScrollBar:vertical, QScrollBar:vertical { background: #MainBack; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: #VideoWidgetUnSelected; min-height: 24px; border-radius: 4px; }
QScrollBar#HorizontalScrollBar:horizontal, QScrollBar:horizontal { background: #MainBack; height: 10px; margin: 0; }
QScrollBar::handle:horizontal { background: #VideoWidgetUnSelected; min-width: 24px; border-radius: 4px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }

/* Inputs */
QLineEdit, QComboBox, QSpinBox, QDateTimeEdit { color: #StaticText; background-color: #BoxDialogBack; border: 1px solid #DarkBorder; border-radius: 2px; min-height: 20px; }
/* A narrow arrow leaves the list's texts the room of the field. A box with a border and no
   padding of its own draws its text inside the plain style's narrower field while the sheet's
   field is what it sizes itself by: the padding has the sheet draw the text in its own field. */
QComboBox { padding: 0px 0px 0px 2px; }
QComboBox::drop-down { width: 14px; border: none; }
QComboBox QAbstractItemView { background-color: #BoxDialogBack; color: #StaticText; }
#ItemDelegateWidget { background-color: #MainBack; border: 1px solid #DarkBorder; }
#ItemDelegateWidget QLabel { color: #StaticText; }
QMenu { color: #StaticText; background-color: #BoxDialogBack; border: 1px solid #DarkBorder; }
QMenu::item:selected { background-color: #RowSelectedBack; color: #RowSelectedText; }
QProgressBar { border: 1px solid #DarkBorder; border-radius: 3px; text-align: center; color: #ButtonText; background: #MainBack; }
QProgressBar::chunk { background-color: #VideoWidgetSelected; }
/* A reading past its limit (the system state's load): the skin's alarm red for texts */
QLabel[alarm="true"] { color: #AlarmText; }
QLabel#PlaceholderTitle { color: #TitleTextColor; font-size: 18pt; font-weight: bold; }
/* A page or table waiting for its device: the spinner (an upgrade's text and progress) over it,
   the page out of reach but not veiled, so that what it shows keeps its contrast */
#LoadingOverlay { background: transparent; }

/* Playback controls */
QGroupBox#VToolBtnPanelGroup { border: none; background: transparent; }
QToolButton#VToolBtn { border: none; background: transparent; border-radius: 4px; }
QToolButton#VToolBtn:hover { background-color: rgba(255, 255, 255, 30); }
QToolButton#EnableToolButton { color: #BoxDialogTitleText; background: #BoxDialogTitleBackBegin; border: 1px solid #DarkBorder; border-radius: 3px; }
QToolButton#EnableToolButton:hover { border: 1px solid #BoxDialogTitlePartBack; }
QToolButton#EnableToolButton:disabled { color: #DisabledText; background: #DisabledBack; }
QToolButton#UserButton, QToolButton#ButtonUserTag, QToolButton#EditDeviceButton { border: none; background: transparent; }
QToolButton#UserButton:hover { background-color: rgba(255, 255, 255, 30); border-radius: 6px; }
QToolButton#AddUserButton { border: 2px dashed #DarkBorder; border-radius: 6px; background: transparent; image: url(@skinpath/icon/AddTourPlan.png); }
QToolButton#AddUserButton:hover { border-color: #BoxDialogTitlePartBack; }
/* Plate camera panel and dialogs: their tool buttons keep the names the pages address them by */
#BoxDialog_CLPRRealPlayConfigWidget QToolButton, #BoxDialog_CLprConfigDialog QTabWidget QToolButton, #BoxDialog_CLPRPlateAreaSetDialog QToolButton,
#CLPRBlackListOpertionWidget QToolButton {
  color: #BoxDialogTitleText; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #BoxDialogTitleBackBegin, stop:1 #BoxDialogTitleBackEnd);
  border: 1px solid #DarkBorder; border-radius: 4px; padding: 2px 4px; }
#BoxDialog_CLPRRealPlayConfigWidget QToolButton:hover, #BoxDialog_CLprConfigDialog QTabWidget QToolButton:hover, #BoxDialog_CLPRPlateAreaSetDialog QToolButton:hover, #CLPRBlackListOpertionWidget QToolButton:hover { border: 1px solid #BoxDialogTitlePartBack; }
/* The panel on the page's ground, also as a window of its own */
#BoxDialog_CLPRRealPlayConfigWidget { background-color: #MainBack; }
/* The panel is 330 pixels wide: its buttons' and lists' texts fit it in the condensed face */
#BoxDialog_CLPRRealPlayConfigWidget QGroupBox QToolButton, #BoxDialog_CLPRRealPlayConfigWidget QGroupBox QComboBox {
  font-family: "DejaVu Sans Condensed", "WenQuanYi Micro Hei"; }
#BoxDialog_CLPRRealPlayConfigWidget QGroupBox QComboBox { padding-left: 2px; }
#BoxDialog_CLPRRealPlayConfigWidget QToolButton:pressed, #BoxDialog_CLprConfigDialog QTabWidget QToolButton:pressed, #BoxDialog_CLPRPlateAreaSetDialog QToolButton:pressed, #CLPRBlackListOpertionWidget QToolButton:pressed { background: #BoxDialogTitleBackEnd; }

/* Under the mouse: the window buttons' light pictures keep their contrast on a darkened ground
   when hovered and pressed, the close button's on a deep red; a panel's close cross on a
   darkened ground in the panel's text colour */
QToolButton#BtnHidenTabs:hover, QToolButton#BtnUpdate:hover, QToolButton#BtnSkin:hover,
QToolButton#SysMin:hover, QToolButton#SysMax:hover, QToolButton#BtnHidenTabs:pressed, QToolButton#BtnUpdate:pressed,
QToolButton#BtnSkin:pressed, QToolButton#SysMin:pressed, QToolButton#SysMax:pressed {
  background-color: rgba(0, 0, 0, 70); border: none; border-radius: 3px; }
QToolButton#SysClose:hover, QToolButton#SysClose:pressed { background-color: #CloseHoverBack; border: none; border-radius: 3px; }
QToolButton#ColorPanelClose, QToolButton#PtzPanelClose { color: #StaticText; background: transparent; border: none; }
QToolButton#ColorPanelClose:hover, QToolButton#PtzPanelClose:hover, QToolButton#ColorPanelClose:pressed,
QToolButton#PtzPanelClose:pressed { color: #BoxDialogTitleText; background-color: #CloseHoverBack; border-radius: 3px; }
/* A main tab under the mouse darkens the title band under its light text; the buttons of a
   dialog's title band that carry its title's glyphs (dark on the light skin's pale band) take a
   ground the glyph reads on */
QToolButton#MainTapButton:hover:!checked, QToolButton#MainTapButton:pressed:!checked { background-color: rgba(0, 0, 0, 50); }
QToolButton#SysClose[glyphs="title"]:hover, QToolButton#SysClose[glyphs="title"]:pressed { background-color: #TitleCloseHoverBack; }
QToolButton#SysMin[glyphs="title"]:hover, QToolButton#SysMax[glyphs="title"]:hover, QToolButton#SysMin[glyphs="title"]:pressed,
QToolButton#SysMax[glyphs="title"]:pressed { background-color: #TitleButtonHoverBack; }
/* A button face under the pointer takes the darker end of its gradient, so that its small light
   text keeps its contrast beside the accent border */
QToolButton#CommonToolButton:hover, #ItemDelegateWidget QToolButton#toolButtonOK:hover, QPushButton#CommonToolButton:hover,
QToolButton#NormalControlButton:hover, QPushButton#NormalControlButton:hover, QToolButton#NormalFunctionToolButton:hover,
QPushButton#PushButtonMessage:hover, QToolButton#SoundToolButton:hover, QPushButton#SoundToolButton:hover { background: #BoxDialogTitleBackEnd; }
