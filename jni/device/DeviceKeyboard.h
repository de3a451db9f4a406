#pragma once
// The keyboard through the host: shown and hidden by session id. The host answers through the
// GameRenderer keyboard natives (DeviceNatives.cpp), which post to the engine thread.

#include "DeviceHost.h"

#include <engine/services/Keyboard.h>

#include <memory>

namespace quillamore::jni {

class DeviceKeyboard : public engine::Keyboard {
public:
    explicit DeviceKeyboard(std::shared_ptr<DeviceHost> host) : host_(std::move(host)) {}

protected:
    void onShow(const Request& request) override {
        host_->callVoid(HostMethod::ShowKeyboard, {request.session, request.text, request.inputMode,
                                                   request.returnType, request.maxLength});
    }
    void onHide(int session) override { host_->callVoid(HostMethod::HideKeyboard, {session}); }

private:
    std::shared_ptr<DeviceHost> host_;
};

}  // namespace quillamore::jni
