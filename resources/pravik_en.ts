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
    <message id="erroralert.generic.line1">
        <source>Something went wrong while talking to the service.</source>
        <translation>Something went wrong while talking to the service.</translation>
    </message>
    <message id="erroralert.generic.line2">
        <source>Please check your connection and try again.</source>
        <translation>Please check your connection and try again.</translation>
    </message>
    <message id="erroralert.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="finishalert.loseexam">
        <source>If you leave now, the exam in progress will be lost. Do you want to leave?</source>
        <translation>If you leave now, the exam in progress will be lost. Do you want to leave?</translation>
    </message>
    <message id="finishalert.questionsremaining">
        <source>{0} questions are still unanswered. Do you want to finish the exam?</source>
        <translation>{0} questions are still unanswered. Do you want to finish the exam?</translation>
    </message>
    <message id="finishalert.title">
        <source>Please confirm</source>
        <translation>Please confirm</translation>
    </message>
    <message id="finishalert.note">
        <source>This cannot be undone.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message id="finishalert.yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="finishalert.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="question.title">
        <source>Question {0}</source>
        <translation>Question {0}</translation>
    </message>
    <message id="question.subtitle">
        <source>of {0}</source>
        <translation>of {0}</translation>
    </message>
    <message id="question.number">
        <source>No. {0}</source>
        <translation>No. {0}</translation>
    </message>
    <message id="question.session">
        <source>Session '{0}</source>
        <translation>Session '{0}</translation>
    </message>
    <message id="question.image">
        <source>Show picture</source>
        <translation>Show picture</translation>
    </message>
    <message id="question.previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="question.finish">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="question.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="resultsummary.title">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="resultsummary.subtitle">
        <source>{0} questions</source>
        <translation>{0} questions</translation>
    </message>
    <message id="resultsummary.right">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="resultsummary.wrong">
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message id="resultsummary.unanswered">
        <source>Unanswered</source>
        <translation>Unanswered</translation>
    </message>
    <message id="resultsummary.time">
        <source>Exam time</source>
        <translation>Exam time</translation>
    </message>
    <message id="resultsummary.repeat">
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message id="resultsummary.list">
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message id="resultdetail.title">
        <source>Your answers</source>
        <translation>Your answers</translation>
    </message>
    <message id="resultdetail.subtitle">
        <source>{0} questions seen</source>
        <translation>{0} questions seen</translation>
    </message>
    <message id="resultdetail.repeat">
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message id="resultdetail.summary">
        <source>Summary</source>
        <translation>Summary</translation>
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
    <message id="login.user.prompt">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="login.password.prompt">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="login.remember">
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message id="login.signin">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="login.guest">
        <source>Continue as a guest</source>
        <translation>Continue as a guest</translation>
    </message>
    <message id="login.site">
        <source>Visit our website</source>
        <translation>Visit our website</translation>
    </message>
    <message id="config.title">
        <source>New exam</source>
        <translation>New exam</translation>
    </message>
    <message id="config.subtitle">
        <source>Choose your practice</source>
        <translation>Choose your practice</translation>
    </message>
    <message id="config.numQuestions">
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message id="config.numQuestionsValue">
        <source>{0} questions</source>
        <translation>{0} questions</translation>
    </message>
    <message id="config.difficulty">
        <source>Difficulty</source>
        <translation>Difficulty</translation>
    </message>
    <message id="config.subjects">
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message id="config.customize">
        <source>Choose subjects</source>
        <translation>Choose subjects</translation>
    </message>
    <message id="config.start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="subjects.title">
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message id="subjects.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="subjects.accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="revision.title">
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message id="revision.subtitle">
        <source>Question {0} of {1}</source>
        <translation>Question {0} of {1}</translation>
    </message>
    <message id="revision.number">
        <source>No. {0}</source>
        <translation>No. {0}</translation>
    </message>
    <message id="revision.session">
        <source>Session '{0}</source>
        <translation>Session '{0}</translation>
    </message>
    <message id="revision.image">
        <source>See the picture</source>
        <translation>See the picture</translation>
    </message>
    <message id="revision.back">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="revision.comment">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="commentpopup.title">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="commentpopup.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="commentpopup.nocomment">
        <source>This question has no comment.</source>
        <translation>This question has no comment.</translation>
    </message>
    <message id="imagepopup.title">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="imagepopup.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
