#pragma once
// Pictures of the system family of configuration pages: the system page, its daylight-saving
// dialog, the UART page, the PTZ serial page of a channel and the tool page container.

class CDeviceConfigWidget;
class EmulatorProcess;
class QWidget;

void shootSystemPages(CDeviceConfigWidget *frame, QWidget *host, EmulatorProcess &emulator, long device);
