// The frame window: title, icon, menu bar kept inside the window, and the client as its centre.
#pragma once

#include <QMainWindow>

class ClientWidget;

class MainFrame final : public QMainWindow {
 public:
  MainFrame();
  ClientWidget* client() const { return client_; }

 protected:
  // Minimising, restoring, selection and closing reach the game window's procedure.
  bool event(QEvent* event) override;

 private:
  ClientWidget* client_;  // owned by the frame
};
