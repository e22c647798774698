// The Java side the JVM bridge test calls through the JNI helper.
package org.tarvo.probe;

public class JniProbe {
    private final String name;

    public JniProbe(String name) {
        this.name = name;
    }

    public static String echo(String text) {
        return "<" + text + ">";
    }

    // In UTF-16 units, as Java counts: a character outside the BMP counts 2.
    public static int length(String text) {
        return text.length();
    }

    public static int add(int a, int b) {
        return a + b;
    }

    public static boolean isPositive(int value) {
        return value > 0;
    }

    public static String nothing() {
        return null;
    }

    public static void fail() {
        throw new IllegalStateException("thrown on purpose");
    }

    public static Object create(String name) {
        return new JniProbe(name);
    }

    public String greet(String whom) {
        return name + " greets " + whom;
    }

    public boolean hasName() {
        return !name.isEmpty();
    }
}
