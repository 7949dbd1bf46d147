<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="erroralert.error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="erroralert.info">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="erroralert.warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="erroralert.login.failure">
        <source>The user name or the password is not correct.</source>
        <translation>The user name or the password is not correct.</translation>
    </message>
    <message id="finishalert.loseexam">
        <source>If you leave now, the exam in progress will be lost. Do you want to leave?</source>
        <translation>If you leave now, the exam in progress will be lost. Do you want to leave?</translation>
    </message>
    <message id="finishalert.questionsremaining">
        <source>{0} questions are still unanswered. Do you want to finish the exam?</source>
        <translation>{0} questions are still unanswered. Do you want to finish the exam?</translation>
    </message>
    <message id="menu.logout">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="difficultyLow">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="difficultyMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="difficultyHigh">
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
</TS>
