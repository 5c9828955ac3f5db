#pragma once
#include <QMainWindow>
class frmWelcome : public QMainWindow { Q_OBJECT };
