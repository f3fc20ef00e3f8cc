// A small Java host. It plays through start-up and prints what the game tells it; java_host_test.cpp reads the lines.
package com.brightfen.velmora;

public class HostActivity {
    static native boolean Start(String saveFolder, String assetFolder, int width, int height, String server,
                                String statistics, String info);
    static native void Stop();
    static native boolean Step();
    static native void Touch(int phase, int finger, float x, float y);
    static native void EnterBackground();
    static native void EnterForeground();

    static native void SucceedAdsVideoAwardJava();
    static native void FailAdsVideoAwardJava();
    static native void GetLoginChannelId(int answer);
    static native void GetLoginChannelString(String message);
    static native void SaveUseIdString(String userId);
    static native void GetScreenTimeId(int kind);
    static native void HippoVideoSucc();
    static native void SetHippoIntertShow();
    static native void SetHippoLevelCdTime();

    // AnalyticsRegisterExitMsg is left out on purpose: the game must get by without a method.
    static void ChannelLoginGameMsg(String text, int kind) { System.out.println("host: message " + kind + " " + text); }
    static void SetAndroidSoundValueMsg(int volume) { System.out.println("host: volume " + volume); }

    static void waitSeconds(double seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) Step();
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        GetLoginChannelString("too early");
        if (!Start(arguments[1], arguments[2], 1560, 720, "", "", "")) System.exit(1);

        waitSeconds(6);
        Touch(0, 0, 780, 570);
        Touch(2, 0, 780, 570);
        GetLoginChannelString("\u4f60\u597d");  // its hint makes a sound a second later
        waitSeconds(0.5);
        GetLoginChannelId(1);

        SaveUseIdString("player-7");
        GetScreenTimeId(2);
        HippoVideoSucc();
        SetHippoIntertShow();
        SetHippoLevelCdTime();
        FailAdsVideoAwardJava();
        SucceedAdsVideoAwardJava();
        EnterBackground();
        EnterForeground();
        waitSeconds(0.8);
        Stop();
    }
}

class SoundManager {
    static void playSoundAsync(int set, int number, int flag) {
        System.out.println("host: sound " + set + " " + number + " " + flag);
    }
}
