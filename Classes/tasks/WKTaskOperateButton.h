// The button of a task row: accepts, gives up or completes a main-line task by its status, or
// supports a national advice or sets it as the national task; the enclosing page sends it.
#pragma once

#include "framework/WKButton.h"

enum class WKTaskOperateButtonScheme { Task = 0, Guojia = 1 };
// Scheme 1: 1 supports the advice; any other value sets it as the national task.
enum class WKTaskOperateButtonGuojiaType { SetTask = 0, Agree = 1 };

class WKTaskOperateButton : public WKButton {
public:
    // Statuses of scheme 0: accept, give up, complete.
    static constexpr int kStatusReceive = 0;
    static constexpr int kStatusCancel = 1;
    static constexpr int kStatusDone = 2;

    // Shows the accept picture and carries "task" "receive" until its first reload.
    static WKTaskOperateButton* create();

    WKTaskOperateButton();
    ~WKTaskOperateButton() override;
    const char* getClassName() const override;

    // Scheme 0: the row's "status" and "id" set the picture and the command; a status outside
    // 0 to 2 or an id that is no plain integer disables the button. Scheme 1: the advice's "id" and, to support, "agreegold".
    using WKButton::reloadData;
    void reloadData(engine::Dictionary* data) override;
    virtual WKTaskOperateButtonScheme getScheme() const { return scheme_; }
    // Any other value than the two schemes is kept; such a button neither reloads nor sends.
    virtual void setScheme(WKTaskOperateButtonScheme scheme) { scheme_ = scheme; }
    virtual WKTaskOperateButtonGuojiaType getType() const { return type_; }
    virtual void setType(WKTaskOperateButtonGuojiaType type) { type_ = type; }
    // The button sends nothing itself.
    virtual void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error);

    // Hands the tap to the nearest enclosing view that is not a sub-view.
    void buttonAction(engine::Object* sender, unsigned controlEvents);
    void updateImage();

    int getStatus() const { return status_; }
    int getTaskId() const { return taskId_; }

private:
    int status_ = 0;
    int taskId_ = 0;
    WKTaskOperateButtonScheme scheme_ = WKTaskOperateButtonScheme::Task;
    WKTaskOperateButtonGuojiaType type_ = WKTaskOperateButtonGuojiaType::SetTask;
};
