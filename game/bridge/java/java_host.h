// The far side of the bridge in a Java process: static methods of the host's activity and of its sound manager.
#pragma once

#include <jni.h>

#include "bridge/host.h"

class JavaHost : public Host {
public:
    // Every call must come on the thread of `env`, the one that steps the frames.
    explicit JavaHost(JNIEnv* env) : env_(env) {}

    int call(const HostCall& call) override;

private:
    JNIEnv* env_;
};
