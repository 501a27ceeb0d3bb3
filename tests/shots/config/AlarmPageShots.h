#pragma once
// Pictures of the alarm configuration pages: the alarm input page of a local input with its
// linkage, its weekly schedule dialog, the alarm output page and the tab container of both.

class CDeviceConfigWidget;
class QWidget;

void shootAlarmPages(CDeviceConfigWidget *frame, QWidget *host, long device);
